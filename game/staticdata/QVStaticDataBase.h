#pragma once

namespace game {

// The base of every balance table: a read-only data asset. Tables whose lookups are hot build their caches
// once at start-up in InitializeData; the others build them on their first lookup.
class QVStaticDataBase {
public:
    QVStaticDataBase() = default;
    // Caches point into the rows, so a table is never copied.
    QVStaticDataBase(const QVStaticDataBase&) = delete;
    QVStaticDataBase& operator=(const QVStaticDataBase&) = delete;
    virtual ~QVStaticDataBase() = default;

    virtual void InitializeData() {}
};

} // namespace game
