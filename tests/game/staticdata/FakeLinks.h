/*
 * Supplies in-memory versions of two interfaces, so lookups that need a city or a locale can run
 * with inputs the test picks. FakeCity grants exactly the licences placed in its public set.
 * FakeLocale builds names from a fixed prefix and the enum's number, while task descriptions come
 * from a table the test fills.
 */
#pragma once

#include "game/staticdata/QVStaticDataLinks.h"

#include <map>
#include <set>
#include <string>

namespace testsupport {

// Stand-ins for the current city's licences and the localisation handler: names are made from numbers so
// a test sees exactly which lookup filled a text.
class FakeCity : public game::IQVCityMenuLicences {
public:
    std::set<game::QVInteractableType::QVMenuType> owned;
    bool IsMenuAcquired(game::QVInteractableType::QVMenuType menu) const override {
        return owned.contains(menu);
    }
};

class FakeLocale : public game::IQVStaticDataLocale {
public:
    std::string GetLocalizedString(const std::string& key) const override { return "T:" + key; }
    std::string NameOf(game::QVInteractableType::QVType type) const override {
        return "Obj" + std::to_string(static_cast<int>(type));
    }
    std::string NameOf(game::QVInteractableType::QVMenuType menu) const override {
        return "Menu" + std::to_string(static_cast<int>(menu));
    }
    std::string StaffRoleOf(game::DescriptorElement::QVStaffType staff) const override {
        return "Role" + std::to_string(static_cast<int>(staff));
    }
    std::string NameOfOrderAppService(game::DescriptorElement::QVOrderAppServiceType service) const override {
        return "Service" + std::to_string(static_cast<int>(service));
    }
    // Looks the task up with find because the method is const and operator[] would insert; a task
    // without an entry gives an empty string, not an error.
    std::string DescriptionOfTask(game::QVTaskType::QVTask task) const override {
        const auto found = formats.find(task);
        return found == formats.end() ? std::string() : found->second;
    }
    std::map<game::QVTaskType::QVTask, std::string> formats;
};

} // namespace testsupport
