#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace engine {
class NavMeshAgent;
class Rigidbody;
} // namespace engine

namespace game {

class ControllerGame;

// Game-wide helpers for money and prices.
class AfxGlobal {
public:
    // The play scene's controller among the loaded objects; null outside the play scene. Defined with the
    // controller, so only programs that link the controllers may call it.
    static ControllerGame* FindControllerGame();
    // FindControllerGame, cached for the run; looked up again once the cached controller is destroyed (a
    // scene reload destroys it).
    static ControllerGame* GetControllerGame();

    // Money rounded to cents: the amount in cents (single precision) rounded half to even, back in dollars.
    static float RoundMoney(float money);
    // Two prices are the same when their amounts in cents agree.
    static bool IsTwoPriceSame(float a, float b);

    static constexpr float LEVEL_UP_INCREASING_PERCENTAGE = 0.1f;

    // Money, price and time text.
    // The short money text: the whole amount up to 99999, above it at most two decimals and a suffix
    // (K, M, B, C, D, E, F, G for each power of 1000), with the locale's decimal separator.
    static std::string MoneyToString(float money);
    static std::string MoneyRateToString(float money);
    static std::string NumberToString(float num);
    static std::string _MoneyToString(float money, bool forcePoint);
    // A dollar price with at most two decimals, always with a point ("$1,234.5"); "$0.0" for 0 or NaN.
    static std::string PriceToString(float price, bool includePlusSymbol, bool includeMinusSymbol,
                                     bool includeComma);
    // "hh:mm:ss", "mm:ss" (total minutes) or "ss" (total seconds); a partial second counts as a whole one.
    static std::string TimeToString(double t, bool includeHour, bool includeMinute);
    // "hh:mm" of total hours and minutes.
    static std::string TimeToStringHourMin(double t);
    static std::string LevelNumberToLevelText(int levelNumber);
    static std::string LevelNumberToShortLevelText(int levelNumber);
    static std::string LevelNumberToChapterText(int levelNumber);
    static std::string WeaponPartLevelToString(int level, bool isSmall);
    // val x 100 with two, one or no decimals and " %".
    static std::string NumberToPercent(float val, int pointCount);
    // Pounds up to 99999, then tons, then kilotons.
    static std::string WeightToString(float weight);

    // Money arithmetic.
    static bool IsTwoFloatSame(float a, float b, float epsilon);
    // The decimal digits of a money amount (already rounded to cents) for digit-by-digit display: the integer
    // digits most significant first (none for 0) and the cents padded to the width of `round` minus one
    // digit, trailing zeros removed. Nothing for missing lists.
    static void SpliteFloatToDigits(float val, std::vector<int>* integerPart,
                                    std::vector<int>* fractionalPart, int round);
    static float RoundEpsilon(float val);

    // Probability, from the run's one random stream. 0 and 1 decide without drawing.
    static bool CheckProbability(float probability);
    // A weighted pick of an index, or -1 (empty list, or nothing chosen when chooseAlways is false).
    static int CheckProbabilityChooseOne(const std::vector<float>& possibilities, bool chooseAlways);

    // Level-game rules.
    static int GetOriginalCoinForLevel(int virtualLevel);
    static bool IsLevelSucceeded(float accuracy);
    static float FireRateToBulletCountPerSecond(float val);

    // The full path of a save file: the persistent data folder on the phone; on the desktop the folder
    // that contains the application's data folder.
    static std::string GetArchivePathForSavingFile(const std::string& fileName);

    // True only for an engine object that has not been destroyed.
    template <class T> static bool IsAlive(const engine::Ref<T>& object) { return object.get() != nullptr; }

    // Stops a moving body: zero linear and angular velocity. Nothing for a missing or kinematic body.
    static void StopRigidbody(engine::Rigidbody* r);

    // Navigation mesh, over all areas, within the radius the caller gives.
    static bool NavMesh_CanSpawnAt(const glm::vec3& posSpawn, float radius);
    // hitPosition becomes the mesh point nearest the target within radius, or the target itself when there
    // is none (false).
    static bool NavMesh_GetAgentDestination(const glm::vec3& targetPosition, float radius,
                                            glm::vec3& hitPosition);
    // Warps the agent to the mesh point nearest the target within radius; without one, moves its object
    // straight to the target.
    static void NavMesh_SetAgentPosition(engine::NavMeshAgent* agent, const glm::vec3& targetPosition,
                                         float radius);

    // Whether a press went down in this frame: the touchscreen's primary touch (the first finger down
    // while no other is on the screen), the pen's tip or the mouse's left button, each device only when
    // present.
    static bool InputSystem_WasTouchPressed();

    // Geometry and angles.
    static glm::vec3 Bezier_GetPositionAt(const glm::vec3& posFrom, const glm::vec3& posTo,
                                          const glm::vec3& control, float t);
    // The local rotation that gives the world rotation `worldEuler` (degrees) under t's parent.
    static glm::quat ConvertWorldEulerToLocalQuatenion(const engine::Transform* t,
                                                       const glm::vec3& worldEuler);
    // Into [0, 360] (360 itself stays 360).
    static glm::vec3 AngleNormalized(const glm::vec3& angle);
    static float AngleNormalized(float angle);
    // The normalised angle folded into [0, 180].
    static float AngleAbsolute(float angle);
    // One wrap by 360 at most, then clamped (min tested first).
    static float ClampAngle(float angle, float min, float max);
    static glm::vec3 GetLocalPointInFigure(const glm::vec3& direction, float distance, float angleX,
                                           float angleY, bool inSphere);
    static glm::vec3 AngleAxis(const glm::vec3& originalDirection, float angle, const glm::vec3& axis);
    // Degrees between the vectors, negative when up . (from x to) is negative.
    static float AngleBetweenVector(const glm::vec3& vectorFrom, const glm::vec3& vectotTo);
    static void ValidateMinMax(float& min, float& max);
    static void ValidateMinMax(int& min, int& max);

    // Transforms; nothing for a missing one.
    static void ResetLocalTransform(engine::Transform* t);
    static void ResetTransform(engine::Transform* t);
    static void CopyTransform(const engine::Transform* src, engine::Transform* dst);
    static void CopyLocalTransform(const engine::Transform* src, engine::Transform* dst);

    // The first direct child, in child order, with a T; with `recursive`, then the same search below each
    // child in turn.
    template <class T> static T* FindChild(const engine::Transform* t, bool recursive) {
        if (!t) return nullptr;
        for (engine::Transform* child : t->children())
            if (T* found = child->gameObject().getComponent<T>()) return found;
        if (!recursive) return nullptr;
        for (engine::Transform* child : t->children())
            if (T* found = FindChild<T>(child, true)) return found;
        return nullptr;
    }
    // Appends the T of the parent (when asked) and then of every descendant, depth first in child order.
    template <class T>
    static void FindComponentAndAddInArray(const engine::Transform* parent, bool includeParent,
                                           std::vector<T*>& arr) {
        if (!parent) return;
        if (includeParent)
            if (T* own = parent->gameObject().getComponent<T>()) arr.push_back(own);
        for (engine::Transform* child : parent->children())
            FindComponentAndAddInArray<T>(child, true, arr);
    }
};

} // namespace game
