/*
 * Provides one pooled character double that serves both as staff and as an advert character,
 * together with its registration by name. The staff and advert registries call its setters, which
 * only store the values, and the tests then read the public fields. Its type comes from a
 * described field, so the same class can stand for any staff type.
 */
#pragma once

#include "engine/data/ComponentRegistry.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/map/npc/NPCServices.h"

#include <string>
#include <vector>

namespace storeflowtest {

// A pooled staff or advert character that records what the registries did to it.
class FakeStaffCharacter : public game::QVObjectPoolItemBase,
                           public game::IQVPfNPCStaffBase,
                           public game::IQVPfNPCADBase {
public:
    // Inherits the pool item's fields and adds staffType as a plain integer; StaffType() casts it
    // back to the enum.
    static void describe(engine::FieldList<FakeStaffCharacter>& fields) {
        fields.inherit<game::QVObjectPoolItemBase>().field("staffType", &FakeStaffCharacter::staffType);
    }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override {}

    game::DescriptorElement::QVStaffType StaffType() const override {
        return static_cast<game::DescriptorElement::QVStaffType>(staffType);
    }
    void SetAgentAvoidancePriority(int p) override { priority = p; }
    void SetPosition(const glm::vec3& p) override { position = p; }
    void SetRotation(const glm::quat& r) override { rotation = r; }
    // Copies the list of ready points but not the points, so a later change to the caller's list
    // does not show here.
    void SetPointInfo(engine::Transform* spawn, const std::vector<engine::Transform*>& ready) override {
        spawnPoint = spawn;
        readyPoints = ready;
    }
    void SetActionSpeed(float s) override { speed = s; }
    void SetParentTask(game::QVTaskMyGameMain*) override {}
    // Job seekers, terminated hires and the initial None all count as not hired.
    bool IsStaffHired() const override {
        return hiring == game::QVHiringStatus::HiredPermanantly ||
               hiring == game::QVHiringStatus::HiredTemporary;
    }
    void StartWork() override { ++started; }
    void YieldToPlayer() override {}
    // Counts the call and then still runs the pool item's own DestroySelf, so the object really
    // takes the pool's way out.
    void DestroySelf(float delay, float effect) override {
        ++destroyed;
        game::QVObjectPoolItemBase::DestroySelf(delay, effect);
    }
    void SetStaffStatus(game::QVStaffStatus s) override { status = s; }
    game::QVHiringStatus HiringStatus() const override { return hiring; }
    void SetHiringStatus(game::QVHiringStatus s) override { hiring = s; }
    void SetWaypoints(const std::vector<engine::Transform*>& w) override { waypoints = w; }
    // Does nothing, so hiring changes only through SetHiringStatus or when a test writes the
    // field.
    void SetHired(int, float, float) override {}

    std::int32_t staffType = 0;
    // Starts below zero, so a test can tell that a priority was really assigned.
    int priority = -1;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Transform* spawnPoint = nullptr;
    std::vector<engine::Transform*> readyPoints;
    std::vector<engine::Transform*> waypoints;
    float speed = 0.0f;
    int started = 0;
    int destroyed = 0;
    game::QVStaffStatus status = game::QVStaffStatus::None;
    game::QVHiringStatus hiring = game::QVHiringStatus::None;
};

inline void registerFlowDoubles(engine::ComponentRegistry& registry) {
    registry.add<FakeStaffCharacter>("FakeStaffCharacter");
}

} // namespace storeflowtest
