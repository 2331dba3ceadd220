#pragma once

#include "game/datatype/DescriptorElement.h"
#include "game/datatype/QVInteractableType.h"
#include "game/datatype/QVTaskType.h"
#include "game/framework/base/PerRun.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

// The recipe licences of the current city, as far as the balance tables need them.
class IQVCityMenuLicences {
public:
    virtual ~IQVCityMenuLicences() = default;
    virtual bool IsMenuAcquired(QVInteractableType::QVMenuType menu) const = 0;
};

// The localised texts the balance tables build on. Every call returns the translated text; a key without
// translation comes back as the key itself.
class IQVStaticDataLocale {
public:
    virtual ~IQVStaticDataLocale() = default;
    virtual std::string GetLocalizedString(const std::string& key) const = 0;
    virtual std::string NameOf(QVInteractableType::QVType type) const = 0;
    virtual std::string NameOf(QVInteractableType::QVMenuType menu) const = 0;
    virtual std::string StaffRoleOf(DescriptorElement::QVStaffType staff) const = 0;
    virtual std::string NameOfOrderAppService(DescriptorElement::QVOrderAppServiceType service) const = 0;
    virtual std::string DescriptionOfTask(QVTaskType::QVTask task) const = 0;
};

// Where the tables reach the current city and the localisation handler. The city save and the handler
// install themselves here; until they do, the lookups answer as for a missing city or missing texts.
struct QVStaticDataLinks {
    // Null when there is no service holder or no current city.
    std::function<const IQVCityMenuLicences*()> CurrentCityMenuLicences;
    std::shared_ptr<const IQVStaticDataLocale> Locale;

    static QVStaticDataLinks& Current() { return PerRun<QVStaticDataLinks>(); }

    const IQVCityMenuLicences* cityMenuLicences() const {
        return CurrentCityMenuLicences ? CurrentCityMenuLicences() : nullptr;
    }
};

} // namespace game
