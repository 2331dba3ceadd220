/*
 * Turns numbers into display text, makes weighted random picks, and works on angles, transforms,
 * navigation mesh points and presses. Nothing here is stored between calls, though a random check
 * that draws moves the run's shared random stream on. The text helpers first bring floats to
 * integers through the saturating truncations below, because casting an out-of-range float to an
 * integer is undefined in C++. The navigation and press helpers ask for the run with tryCurrent
 * and answer "none" without one, while the random and save path helpers use Engine::current()
 * directly.
 */
#include "game/framework/util/AfxGlobal.h"

#include "game/config/Define.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/math/MathUtil.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Rigidbody.h"
#include "engine/text/Rounding.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace game {

float AfxGlobal::RoundMoney(float money) {
    // The product stays in single precision; ties go to the even cent whatever the rounding mode.
    const float cents = money * 100.0f;
    // 0.125 makes 12.5 cents and gives 0.12, while 0.375 makes 37.5 cents and gives 0.38.
    return engine::roundHalfToEven(cents) / 100.0f;
}

bool AfxGlobal::IsTwoPriceSame(float a, float b) {
    // Equal cent amounts differ by exactly 0, so the tolerance only has to stay well below one
    // cent (0.01).
    return std::fabs(RoundMoney(a) - RoundMoney(b)) < 0.0001f;
}

namespace {

// Truncation toward zero that saturates instead of overflowing (NaN gives 0).
std::int64_t TruncateToInt64(double value) {
    if (std::isnan(value)) return 0;
    // The limit sits a little under 2^63 (about 9.223e18), so whatever gets past both tests fits
    // the cast; infinities are caught here too.
    if (value >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
    if (value <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

int TruncateToInt(float value) {
    // Going through 64 bits lets the clamp see the true size before narrowing: 3e9 becomes
    // 2147483647 instead of an undefined cast.
    const std::int64_t wide = TruncateToInt64(value);
    return static_cast<int>(
        std::clamp<std::int64_t>(wide, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Whole milliseconds of a time span, as a span made from seconds rounds them; saturates at the span's range.
std::int64_t SecondsToWholeMilliseconds(double seconds) {
    constexpr double kMaxMilliseconds = 922337203685477.0;
    if (std::isnan(seconds)) return 0;
    // Adding half with the sign of the value and then truncating rounds ties away from zero:
    // 0.0625 s is 62.5 ms and gives 63, and -0.0625 s gives -63.
    const double milliseconds = seconds * 1000.0 + (seconds >= 0.0 ? 0.5 : -0.5);
    return static_cast<std::int64_t>(std::clamp(milliseconds, -kMaxMilliseconds, kMaxMilliseconds));
}

// A partial second shows as the next whole second; the single-precision 0.99 is what the game adds.
std::int64_t TimeTextMilliseconds(double t) {
    // A whole 5.0 becomes 5990 ms, which still divides down to 5 seconds, while 5.2 becomes 6190
    // ms and shows 6.
    return SecondsToWholeMilliseconds(t + static_cast<double>(0.99f));
}

// A file name that starts with a slash counts as a full path and drops the folder; otherwise
// exactly one slash is added unless the folder already ends in one.
std::string CombinePath(const std::string& folder, const std::string& fileName) {
    if (folder.empty() || (!fileName.empty() && fileName.front() == '/')) return fileName;
    if (folder.back() == '/') return folder + fileName;
    return folder + "/" + fileName;
}

// Division by 10 yields the lowest digit first, so the digits are collected backwards and then
// appended in reverse: 105 is read as 5, 0, 1 and stored as 1, 0, 5. Zero and negative values
// append nothing.
void AppendDigits(std::int64_t value, std::vector<int>& digits) {
    std::vector<int> reversed;
    for (; value > 0; value /= 10)
        reversed.push_back(static_cast<int>(value % 10));
    digits.insert(digits.end(), reversed.rbegin(), reversed.rend());
}

int DecimalDigitCount(int value) {
    int count = 1;
    // The value is widened before the sign change because the smallest int has no positive
    // counterpart in int. Zero counts as one digit.
    for (long long v = value < 0 ? -static_cast<long long>(value) : value; v >= 10; v /= 10)
        ++count;
    return count;
}

} // namespace

std::string AfxGlobal::MoneyToString(float money) {
    return _MoneyToString(money, false);
}
std::string AfxGlobal::MoneyRateToString(float money) {
    return _MoneyToString(money, true);
}
std::string AfxGlobal::NumberToString(float num) {
    return _MoneyToString(num, false);
}

// The shared path behind the three public number texts. forcePoint only selects the format of
// whole amounts; amounts with a suffix ignore it.
std::string AfxGlobal::_MoneyToString(float money, bool forcePoint) {
    constexpr engine::DecimalMode mode = engine::DecimalMode::Locale;
    if (money <= 99999.0f) {
        // Negative amounts never get a suffix: they are always written whole.
        const std::int64_t whole = TruncateToInt64(money);
        return engine::formatText(mode, forcePoint ? "{0:0.##}" : "{0}", {whole});
    }
    static constexpr const char* kSuffixes[] = {"K", "M", "B", "C", "D", "E", "F", "G"};
    float quotient = money / 1000.0f;
    int divisions = 1;
    // 12,500,000 starts as 12,500 with one division, is divided again to 12.5, and ends with two
    // divisions and the suffix M. The test is above 999, not 1000, so 999,500 already moves on to
    // M. Stopping at eight divisions keeps the suffix index within the eight entries; larger
    // amounts just get a longer number before G.
    while (quotient > 999.0f && divisions < 8) {
        quotient /= 1000.0f;
        ++divisions;
    }
    return engine::formatNumber(mode, quotient, "0.##") + kSuffixes[divisions - 1];
}

std::string AfxGlobal::PriceToString(float price, bool includePlusSymbol, bool includeMinusSymbol,
                                     bool includeComma) {
    // Zero and NaN leave here, so the sign tests below only meet amounts that are truly positive
    // or negative.
    if (price == 0.0f || std::isnan(price)) return "$0.0";
    // The number is formatted without its sign so that the sign can go before the dollar: -1234.5
    // with minus and comma gives "-$1,234.5". With includeMinusSymbol off, a negative price reads
    // like a positive one.
    const float amount = std::fabs(price);
    const bool grouped = includeComma && amount > 999.0f;
    const char* sign = "";
    if (price < 0.0f && includeMinusSymbol) sign = "-";
    if (price > 0.0f && includePlusSymbol) sign = "+";
    const std::string number =
        engine::formatText(engine::DecimalMode::Point, grouped ? "{0:#,###,###.##}" : "{0:0.##}", {amount});
    return std::string(sign) + "$" + number;
}

// 3725.5 seconds become 3,726,490 ms, which reads "01:02:06" with hours, "62:06" with minutes only
// and "3726" with neither. includeHour wins, whatever includeMinute says.
std::string AfxGlobal::TimeToString(double t, bool includeHour, bool includeMinute) {
    const std::int64_t ms = TimeTextMilliseconds(t);
    const std::int64_t hours = ms / 3'600'000;
    const std::int64_t minutes = (ms / 60'000) % 60;
    const std::int64_t seconds = (ms / 1000) % 60;
    constexpr engine::DecimalMode mode = engine::DecimalMode::Point;
    if (includeHour) return engine::formatText(mode, "{0:D2}:{1:D2}:{2:D2}", {hours, minutes, seconds});
    if (includeMinute) return engine::formatText(mode, "{0:D2}:{1:D2}", {hours * 60 + minutes, seconds});
    return engine::formatText(mode, "{0:D2}", {ms / 1000});
}

// Only the partial second is rounded up; left-over whole seconds are dropped. 3630 seconds give
// "01:00", but 3659.5 reach 3660 and give "01:01".
std::string AfxGlobal::TimeToStringHourMin(double t) {
    const std::int64_t ms = TimeTextMilliseconds(t);
    return engine::formatText(engine::DecimalMode::Point, "{0:D2}:{1:D2}",
                              {ms / 3'600'000, (ms / 60'000) % 60});
}

std::string AfxGlobal::LevelNumberToLevelText(int levelNumber) {
    return "LEVEL " + std::to_string(levelNumber);
}
std::string AfxGlobal::LevelNumberToShortLevelText(int levelNumber) {
    return "LVL." + std::to_string(levelNumber);
}
std::string AfxGlobal::LevelNumberToChapterText(int levelNumber) {
    return "CHAPTER " + std::to_string(levelNumber);
}

std::string AfxGlobal::WeaponPartLevelToString(int level, bool isSmall) {
    return engine::formatText(engine::DecimalMode::Locale, isSmall ? "Lv.{0}" : "LV.{0}", {level});
}

std::string AfxGlobal::NumberToPercent(float val, int pointCount) {
    const float percent = val * 100.0f;
    constexpr engine::DecimalMode mode = engine::DecimalMode::Locale;
    if (pointCount > 1) return engine::formatText(mode, "{0:N2} %", {percent});
    if (pointCount == 1) return engine::formatText(mode, "{0:N1} %", {percent});
    // Without decimals the percentage is cut, not rounded: 0.559 shows as "55 %".
    return engine::formatText(mode, "{0} %", {TruncateToInt(percent)});
}

// Each unit is truncated to a whole number: 220,500 lb is 100 t, and 441,000,000 lb is 200,000 t
// and therefore 200 kt. Negative weights stay in pounds.
std::string AfxGlobal::WeightToString(float weight) {
    if (weight <= 99999.0f) return std::to_string(TruncateToInt(weight)) + " lb";
    const float tons = weight / 2205.0f;
    if (tons <= 99999.0f) return std::to_string(TruncateToInt(tons)) + " t";
    return std::to_string(TruncateToInt(tons / 1000.0f)) + " kt";
}

bool AfxGlobal::IsTwoFloatSame(float a, float b, float epsilon) {
    // The comparison is strict, so an epsilon of 0 makes even equal values differ, and NaN never
    // matches.
    return std::fabs(a - b) < epsilon;
}

// With round = 100, 12.05 gives the digits 1, 2 and 0, 5, while 12.5 gives 1, 2 and 5. The amount
// has to be rounded to cents beforehand: 0.996 would come out as 100 cents, which is one digit too
// many for the fraction.
void AfxGlobal::SpliteFloatToDigits(float val, std::vector<int>* integerPart,
                                    std::vector<int>* fractionalPart, int round) {
    if (!integerPart || !fractionalPart) return;
    integerPart->clear();
    fractionalPart->clear();
    // A round of 100 has three digits and gives a width of 2. Anything below 10, negatives
    // included, asks for no padding.
    const std::size_t width = round < 10 ? 0 : static_cast<std::size_t>(DecimalDigitCount(round) - 1);
    const std::int64_t whole = TruncateToInt64(val);
    AppendDigits(whole, *integerPart);
    const float cents = engine::roundHalfToEven((val - static_cast<float>(whole)) * 100.0f);
    if (cents != 0.0f) {
        AppendDigits(TruncateToInt64(cents), *fractionalPart);
        // Leading zeros keep 5 cents as 0, 5 so that it does not read as five tenths. This must
        // come before the trailing zeros are removed: 50 cents stripped first would be 5 and then
        // be padded to 0, 5.
        while (fractionalPart->size() < width)
            fractionalPart->insert(fractionalPart->begin(), 0);
    }
    while (!fractionalPart->empty() && fractionalPart->back() == 0)
        fractionalPart->pop_back();
}

float AfxGlobal::RoundEpsilon(float val) {
    // Keeps five decimals: 0.123456 becomes 12345.6, then 12346, then 0.12346.
    return engine::roundHalfToEven(val * 100000.0f) * 0.00001f;
}

bool AfxGlobal::CheckProbability(float probability) {
    // The test at the end is >=, so without this exit a draw of exactly 0 would let a probability
    // of 0 succeed.
    if (probability == 0.0f) return false;
    if (probability == 1.0f) return true;
    return probability >= engine::Engine::current().random().value();
}

// Running sums turn the weights into adjoining intervals, and one draw selects the interval it
// falls in. The weights are expected to be zero or more so that the sums never fall.
int AfxGlobal::CheckProbabilityChooseOne(const std::vector<float>& possibilities, bool chooseAlways) {
    if (possibilities.empty()) return -1;
    // A single entry is itself the probability, so it is tested as it stands.
    if (possibilities.size() == 1) return (chooseAlways || CheckProbability(possibilities.front())) ? 0 : -1;
    std::vector<float> sums;
    sums.reserve(possibilities.size());
    float total = 0.0f;
    for (float weight : possibilities)
        sums.push_back(total += weight);
    // The average weight decides whether anything is chosen. Weights 0.2 and 0.6 pass with
    // probability 0.4; the second draw then splits that 1 to 3, so index 0 comes up about 0.1 of
    // the time and index 1 about 0.3.
    if (!chooseAlways && !CheckProbability(total / static_cast<float>(possibilities.size()))) return -1;
    const float r = engine::Engine::current().random().range(0.0f, total);
    const int last = static_cast<int>(sums.size()) - 1;
    if (r <= sums.front()) return 0;
    if (r == total) return last;
    // Each interval is open below and closed above, so a draw on a border belongs to the lower
    // index, and a middle entry of weight 0 has an empty interval that no draw can hit.
    for (int i = 1; i <= last; ++i)
        if (sums[i - 1] < r && r <= sums[i]) return i;
    // Reached only when no interval held the draw, for example when a NaN weight makes each
    // comparison false.
    return last;
}

int AfxGlobal::GetOriginalCoinForLevel(int /*virtualLevel*/) {
    return Define::MinCoinForLevelComplete;
}
bool AfxGlobal::IsLevelSucceeded(float accuracy) {
    return accuracy >= 0.75f;
}
float AfxGlobal::FireRateToBulletCountPerSecond(float val) {
    // 0.25 gives 4. Zero, negative values and NaN give 0 instead of a division.
    return val > 0.0f ? 1.0f / val : 0.0f;
}

std::string AfxGlobal::GetArchivePathForSavingFile(const std::string& fileName) {
    const engine::Application& app = engine::Engine::current().app();
    if (app.platform == engine::PlatformKind::Phone) return CombinePath(app.persistentDataPath, fileName);
    // "/games/app/data" is cut to "/games/app". A data path without a slash leaves an empty
    // folder, and the result is then the bare file name.
    const std::size_t cut = app.dataPath.rfind('/');
    return CombinePath(cut == std::string::npos ? std::string() : app.dataPath.substr(0, cut), fileName);
}

// A quadratic curve whose three weights add up to 1: t = 0 gives posFrom, t = 1 gives posTo, and t
// = 0.5 mixes them 0.25, 0.25 with 0.5 of the control point. t is not clamped, so values outside 0
// to 1 run past the ends.
glm::vec3 AfxGlobal::Bezier_GetPositionAt(const glm::vec3& posFrom, const glm::vec3& posTo,
                                          const glm::vec3& control, float t) {
    const float u = 1.0f - t;
    return posFrom * (u * u) + control * (2.0f * u * t) + posTo * (t * t);
}

glm::quat AfxGlobal::ConvertWorldEulerToLocalQuatenion(const engine::Transform* t,
                                                       const glm::vec3& worldEuler) {
    const glm::quat world = engine::eulerDegreesToQuat(worldEuler);
    if (!t || !t->parent()) return world;
    // A world rotation is the parent's rotation times the local one, so multiplying by the
    // parent's inverse on the left leaves the local part.
    return glm::inverse(t->parent()->rotation()) * world;
}

glm::vec3 AfxGlobal::AngleNormalized(const glm::vec3& angle) {
    return {AngleNormalized(angle.x), AngleNormalized(angle.y), AngleNormalized(angle.z)};
}

float AfxGlobal::AngleNormalized(float angle) {
    // Adding or subtracting 360 leaves an infinity infinite, so the loops below would never end
    // for it.
    if (!std::isfinite(angle)) return angle;
    // Far outside one turn, stepping by 360 would take forever (or never change a huge float); bring the
    // angle near the range first. Ordinary angles take the step-by-step path and its exact results.
    if (std::fabs(angle) > 360.0f * 64.0f) angle = std::fmod(angle, 360.0f);
    // -90 steps up to 270 and -720 to 0, while 720 steps down to 360 and stops there. An angle
    // that went through fmod may still be negative, and this loop lifts it too; 36000 comes out of
    // fmod as 0, not 360.
    while (angle < 0.0f)
        angle += 360.0f;
    while (angle > 360.0f)
        angle -= 360.0f;
    return angle;
}

// 270 folds to 90, -30 becomes 330 and then 30, and 360 gives 0.
float AfxGlobal::AngleAbsolute(float angle) {
    const float normalized = AngleNormalized(angle);
    return normalized > 180.0f ? 360.0f - normalized : normalized;
}

float AfxGlobal::ClampAngle(float angle, float min, float max) {
    // Angles from -360 to 360 are not wrapped: 370 clamped to 0..90 gives 10, but 350 clamped to
    // -30..30 gives 30, not -10.
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    if (angle < min) return min;
    if (angle > max) return max;
    return angle;
}

glm::vec3 AfxGlobal::GetLocalPointInFigure(const glm::vec3& direction, float distance, float angleX,
                                           float angleY, bool inSphere) {
    // The turn about the up axis comes first, and the second turn uses the fixed negative x axis,
    // not one carried along by the first. Swapping the two gives another point.
    const glm::vec3 aroundUp = AngleAxis(direction, angleX, glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::vec3 turned = AngleAxis(aroundUp, angleY, glm::vec3(-1.0f, 0.0f, 0.0f));
    if (glm::length(turned) < 0.00001f) return glm::vec3(0.0f);
    if (!inSphere) {
        // On the sphere the point lies at the given distance. Otherwise the distance is stretched
        // so that the point reaches the flat plane that far along the direction: at 60 degrees
        // off, the cosine is 0.5 and 10 becomes 20. The absolute value keeps the length positive
        // beyond 90 degrees.
        const float cosine = std::cos(glm::radians(engine::angle(direction, turned)));
        if (cosine != 0.0f) distance /= std::fabs(cosine);
    }
    return glm::normalize(turned) * distance;
}

glm::vec3 AfxGlobal::AngleAxis(const glm::vec3& originalDirection, float angle, const glm::vec3& axis) {
    // A zero axis cannot be normalised, so the direction comes back unturned.
    if (glm::length(axis) == 0.0f) return originalDirection;
    return glm::angleAxis(glm::radians(angle), glm::normalize(axis)) * originalDirection;
}

float AfxGlobal::AngleBetweenVector(const glm::vec3& vectorFrom, const glm::vec3& vectotTo) {
    const float lengths = std::sqrt(glm::dot(vectorFrom, vectorFrom) * glm::dot(vectotTo, vectotTo));
    if (lengths < 1e-15f) return 0.0f;
    // Rounding can push the ratio just past 1 for parallel vectors, and acos would then return
    // NaN.
    const float cosine = std::clamp(glm::dot(vectorFrom, vectotTo) / lengths, -1.0f, 1.0f);
    const float degrees = glm::degrees(std::acos(cosine));
    // From +z to +x the cross product points up and the result is 90; with the two swapped it is
    // -90.
    const float side = glm::dot(glm::vec3(0.0f, 1.0f, 0.0f), glm::cross(vectorFrom, vectotTo));
    return side < 0.0f ? -degrees : degrees;
}

void AfxGlobal::ValidateMinMax(float& min, float& max) {
    if (min > max) std::swap(min, max);
}

void AfxGlobal::ValidateMinMax(int& min, int& max) {
    if (min > max) std::swap(min, max);
}

void AfxGlobal::ResetLocalTransform(engine::Transform* t) {
    if (!t) return;
    t->setLocalPosition(glm::vec3(0.0f));
    t->setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t->setLocalScale(glm::vec3(1.0f));
}

void AfxGlobal::ResetTransform(engine::Transform* t) {
    if (!t) return;
    t->setPosition(glm::vec3(0.0f));
    t->setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Position and rotation are set in world space but the scale is local, so the scales of the
    // parents still show.
    t->setLocalScale(glm::vec3(1.0f));
}

void AfxGlobal::CopyTransform(const engine::Transform* src, engine::Transform* dst) {
    if (!src || !dst) return;
    dst->setPosition(src->position());
    dst->setRotation(src->rotation());
    // Only the local scale is copied, so under parents of different scale the two objects can
    // differ in world size.
    dst->setLocalScale(src->localScale());
}

void AfxGlobal::CopyLocalTransform(const engine::Transform* src, engine::Transform* dst) {
    if (!src || !dst) return;
    dst->setLocalPosition(src->localPosition());
    dst->setLocalRotation(src->localRotation());
    dst->setLocalScale(src->localScale());
}

void AfxGlobal::StopRigidbody(engine::Rigidbody* r) {
    if (!r || r->isKinematic()) return;
    r->setVelocity(glm::vec3(0.0f));
    r->setAngularVelocity(glm::vec3(0.0f));
}

namespace {

// The mesh point nearest the position within radius; none while the run has no navigation.
std::optional<glm::vec3> SampleNavMesh(const glm::vec3& position, float radius) {
    engine::Engine* run = engine::Engine::tryCurrent();
    engine::Navigation* navigation = run ? engine::Navigation::find(*run) : nullptr;
    if (!navigation) return std::nullopt;
    return navigation->samplePosition(position, radius);
}

} // namespace

bool AfxGlobal::NavMesh_CanSpawnAt(const glm::vec3& posSpawn, float radius) {
    return SampleNavMesh(posSpawn, radius).has_value();
}

bool AfxGlobal::NavMesh_GetAgentDestination(const glm::vec3& targetPosition, float radius,
                                            glm::vec3& hitPosition) {
    // Written before the query so that the caller has a usable position on every path.
    hitPosition = targetPosition;
    const auto onMesh = SampleNavMesh(targetPosition, radius);
    if (!onMesh) return false;
    hitPosition = *onMesh;
    return true;
}

void AfxGlobal::NavMesh_SetAgentPosition(engine::NavMeshAgent* agent, const glm::vec3& targetPosition,
                                         float radius) {
    if (!agent) return;
    if (const auto onMesh = SampleNavMesh(targetPosition, radius)) {
        agent->Warp(*onMesh);
        return;
    }
    agent->transform().setPosition(targetPosition);
}

namespace {

// The first touch to begin in this frame is the primary one when no touch from an earlier frame is still
// on the screen.
bool PrimaryTouchWentDown(const engine::TouchInput& touch, double frameTime) {
    // The walk follows the list order: ended touches from earlier frames are skipped, and an older
    // touch still in progress stops the search before later entries are looked at. The start time
    // must equal the frame time exactly, so both have to come from the same clock value.
    for (const engine::Touch& t : touch.activeTouches()) {
        if (t.startTime == frameTime) return true;
        if (t.isInProgress()) return false;
    }
    return false;
}

} // namespace

bool AfxGlobal::InputSystem_WasTouchPressed() {
    engine::Engine* run = engine::Engine::tryCurrent();
    if (!run) return false;
    engine::InputSystem& input = engine::InputSystem::of(*run);
    const engine::Input& polled = input.polled();
    if (PrimaryTouchWentDown(input.touch(), run->time().unscaledTime)) return true;
    if (polled.penPresent() && polled.penPressedThisFrame()) return true;
    return polled.mousePresent() && polled.getMouseButtonDown(0);
}

} // namespace game
