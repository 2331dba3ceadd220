/*
 * Supplies the shared base for the stock object tests: it turns an inline JSON document or a
 * template path into a live object and returns the wanted component from it. Inline documents are
 * kept in the fixture, and balance tables can be added without the service holder.
 */
#pragma once

#include "tests/game/interactable/WorldObjectTestSupport.h"

#include "engine/data/Resources.h"
#include "game/staticdata/QVStaticData.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace stocktest {

using QVType = game::QVInteractableType::QVType;
using QVMenuType = game::QVInteractableType::QVMenuType;
using Action = game::QVInteractableType::QVInteractionType;

class StockObjectTest : public worldtest::WorldObjectTest {
protected:
    // The balance tables, without the service holder.
    void loadTables() {
        engine::GameObject* tables = engine().createObject("StaticData");
        tables->addComponent<game::QVStaticDataInventoryItemInfoWrapper>();
        tables->addComponent<game::QVStaticData>();
        ASSERT_TRUE(game::QVStaticData::HasInstance());
    }

    // One object built from a root-object document (references by path from that root).
    template <class T> T* make(const std::string& rootObject) {
        // Malformed JSON throws here, while a failed instantiation yields null, so callers that
        // dereference the result at once rely on a valid document.
        auto doc = std::make_shared<engine::Template>("Tests/Stock", nlohmann::json::parse(rootObject));
        m_templates.push_back(doc);
        engine::GameObject* object = engine::Resources::of(engine()).instantiate(*doc);
        return object ? object->getComponentInChildren<T>(true) : nullptr;
    }

    // A shipped template, instantiated outside the pool.
    template <class T> T* shipped(const std::string& path) {
        engine::GameObject* object = engine::Resources::of(engine()).instantiate(path);
        return object ? object->getComponentInChildren<T>(true) : nullptr;
    }

    // Holds a share of each parsed document for as long as the fixture lives, so the templates
    // outlast the objects' creation.
    std::vector<std::shared_ptr<const engine::Template>> m_templates;
};

} // namespace stocktest
