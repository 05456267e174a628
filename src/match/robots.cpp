/*
 * Creates robot rivals and writes out their answers for a whole match in advance. `createAI`
 * settles a robot's traits, drawing those that the options leave open, unless a boss supplies a
 * ready-made robot. `setupRobotAction` then goes through the questions and decides for each
 * whether the robot is right and how long it takes. The questions must have been processed by
 * then, since their `a` tells which option is right.
 */
#include "src/match/robots.hpp"

#include "lib/kelvoEx/log.hpp"
#include "lib/kelvoEx/numbers.hpp"
#include "src/_APP/_APP.hpp"
#include "src/data/_AVATAR.hpp"
#include "src/match/_GM.hpp"
#include "src/player/_USER.hpp"

namespace vemdrel {

namespace {

// Bounds the redrawing in case a table can give nothing but the player's own name.
constexpr int kNameDraws = 100;
constexpr int kCovers = 19;
// Both the round time when neither the options nor a stage give one, and the second that
// `getAISpeed` returns for a lapse.
constexpr int kUsualSeconds = 10;
constexpr double kThaiHitFactor = 0.9;
/// Below this level a robot now and then lets the clock run out.
constexpr int kAttentiveLevel = 5;

struct Range {
    int least, most;

    /// An empty range gives its lower end.
    int draw() const { return dice(least, std::max(least, most)); }
};

/// How strong the rivals are from a stage on. `plus` is percent points of score bonus, on top of one for each level.
struct Band {
    // The first row that fits is taken, so the rows must run from the highest stage down. Stage 16
    // falls in the row of 15; stages 1 and 2 have none.
    int firstStage;
    Range plus, hit;
};

// clang-format off
constexpr Band kBands[] = {
    {17, {60, 100}, {75, 90}},
    {15, {40,  70}, {70, 85}},
    {13, {30,  50}, {65, 85}},
    {10, {10,  40}, {60, 85}},
    { 9, { 5,  15}, {55, 80}},
    { 7, { 5,  10}, {50, 75}},
    { 5, { 5,   8}, {45, 75}},
    { 3, { 0,   0}, {40, 70}},
};
// clang-format on

bool chance(int percent) { return dice(1, 100) <= percent; }

int givenOr(std::optional<int> given, Range range) { return given ? *given : range.draw(); }

Gender drawGender() { return static_cast<Gender>(dice(0, 1)); }

/// Every rule gets its chance, and the last one that passes wins.
const std::string& drawPattern(const NameTable& table) {
    // Needs at least one rule, which `drawRobotName` ensures. The last rule also stands in when
    // none passes.
    const NameTable::Rule* chosen = &table.rule.back();
    for (const auto& rule : table.rule)
        if (chance(rule.weight)) chosen = &rule;
    return chosen->pattern;
}

// Any character other than F, L and space is skipped, and an empty list adds nothing, so the name
// can come out empty.
std::string fillPattern(const NameTable& table, const std::string& pattern) {
    std::string name;
    for (const char part : pattern) {
        if (part == 'F' && !table.first.empty()) name += pick(table.first);
        if (part == 'L' && !table.last.empty()) name += pick(table.last);
        if (part == ' ') name += ' ';
    }
    return name;
}

void drawStrength(Robot& robot, const RobotOptions& options) {
    robot.hit = givenOr(options.hit, {45, 75});
    // The level comes before the bonus, which is built from it. It lies within 4 of the player's,
    // but not below 1.
    robot.lv = options.lv ? *options.lv : std::max(1, _USER->lv + dice(-4, 4));
    robot.scorePlus = options.scorePlus.value_or(0);

    // An empty `stageID` compares as less than any number, so a robot without a stage gets no
    // band.
    const Band* band = std::ranges::find_if(kBands, [&](const Band& row) { return robot.stageID >= row.firstStage; });
    if (!options.scorePlus && band != std::end(kBands)) {
        // Level 20 with a drawn 30 gives a bonus of 0.5. The band's `hit` replaces the earlier
        // one, even one from the options; a given `scorePlus` keeps the band out altogether.
        robot.scorePlus = (*robot.lv + band->plus.draw()) / 100.0;
        robot.hit = band->hit.draw();
    }
    // Applied last, so it also lowers a band's rate: 80 becomes 72.
    if (i18n->getLanguage() == "th") robot.hit = static_cast<int>(math_round(robot.hit * kThaiHitFactor));
}

void drawPace(Robot& robot, const RobotOptions& options, int time) {
    // For 10 seconds, `fast` is drawn from 0 to 5 and `slow` from 5 to 8.
    const int fast = givenOr(options.fast, {0, time / 2});
    const int slow = givenOr(options.slow, {(time + 1) / 2, time - 2});
    // Given values may come in the wrong order or exceed the round; this sorts and caps them.
    robot.fast = std::min({fast, slow, time});
    robot.slow = std::min(std::max(fast, slow), time);
}

/// Like real players, many never chose a portrait, and half of those never chose a name.
void drawPortrait(Robot& robot) {
    // Of 100 robots about 40 keep this portrait, and about 20 of those also take the default name.
    // That overwrites the name set before, even a given one.
    int avatar = AvatarTable::kDefault;
    if (!chance(40))
        avatar = pick(robot.gender == Gender::male     ? _AVATAR->m
                      : robot.gender == Gender::female ? _AVATAR->f
                                                       : _AVATAR->n);
    else if (chance(50))
        robot.name = User::defaultName();
    robot.picPath = _AVATAR->data[avatar].pic;
}

// The robot's own `hit` counts only from level 2 up, and not for level 2 multiplication. The
// category is compared in the active language, so questions in another one may not be recognised
// as mathematics.
int hitRate(const Robot& robot, const Quiz& quiz) {
    const bool isMath = quiz.c2 == _("數學");
    if (quiz.lv == 1) return isMath ? 100 : 75;
    return quiz.lv == 2 && isMath ? 80 : robot.hit;
}

// Writes the answer as round 1 of 1 into an empty string, which gives a piece that can be appended
// to a script.
std::string answered(int option, int second) { return setRoundAction("", option, second, 1, 1); }

std::string simulatedAction(Simulation mode, int round, int right, int time) {
    switch (mode) {
    case Simulation::allCorrect: return answered(right, 0);
    case Simulation::allLastSecond: return answered(right, time - 1);
    case Simulation::halfTime: return answered(right, (time + 1) / 2);
    case Simulation::oneCorrect: return round <= 1 ? answered(right, 0) : "N0";
    case Simulation::twoCorrect: return round <= 2 ? answered(right, 0) : "N0";
    case Simulation::allTimeout: break;
    }
    return "N0";
}

std::string drawAction(const Stage& stage, const Robot& robot, const Quiz& quiz) {
    const int option = chance(hitRate(robot, quiz)) ? quiz.a : dice(1, 4, quiz.a);
    const int second = getAISpeed(option, stage, robot, quiz);
    // A second at or past the stage's time becomes a time-out. The clamp leaves one digit, as each
    // round must fill exactly two characters.
    return second < stage.time ? answered(option, second) : fmt::format("N{}", std::clamp(stage.time - 1, 0, 9));
}

} // namespace

std::optional<std::string> drawRobotName(const NameTable& table) {
    if (table.rule.empty()) return {};
    // The pattern is drawn once; the retries only pick new names for it.
    const std::string& pattern = drawPattern(table);
    for (int draw = 0; draw < kNameDraws; ++draw)
        if (std::string name = fillPattern(table, pattern); name != _USER->name) return name;
    return {};
}

// The result carries the gender that was actually used, as a missing or neutral one is replaced by
// a draw.
std::optional<RobotName> getRobotName(std::optional<Gender> gender, std::optional<NameStyle> style) {
    if (!gender || gender == Gender::neutral) gender = drawGender();
    // The international edition uses native names whatever style is asked for.
    const bool isNative = _APP->international || (style ? style == NameStyle::native : chance(50));
    const std::string key =
        fmt::format("_NAME_{}_{}", isNative ? "NATIVE" : "ENGLISH", gender == Gender::male ? "MALE" : "FEMALE");
    const NameTable table = i18n->nameTable(key);
    if (table.rule.empty()) echo("[_GM:getRobotName] ERROR:name rule {} not found", key);
    const auto name = drawRobotName(table);
    if (!name) return {};
    return RobotName{*name, *gender};
}

// In a boss match the boss's own robot is returned and every option is ignored. Otherwise a given
// `stage` takes precedence over `stageID`.
Robot createAI(const RobotOptions& options) {
    if (const Boss* boss = _GM->getBoss()) return boss->ai;
    const Stage* stage = options.stage ? options.stage : _GM->getStage(options.stageID.value_or(0));
    if (options.isBoss && stage && stage->bossID)
        if (const Boss* boss = _GM->getBoss(stage->bossID)) return boss->ai;

    Robot robot{.picDir = options.picDir,
                .coverDir = options.coverDir,
                .stageID = stage ? stage->id : options.stageID,
                .gender = options.gender ? *options.gender : drawGender(),
                .simulation = options.simulation};
    // The gender must be settled before this, and the name before `drawPortrait`, which may
    // replace it.
    robot.name =
        options.name ? *options.name : getRobotName(robot.gender).value_or(RobotName{User::defaultName()}).name;
    robot.chatRate = givenOr(options.chatRate, {30, 40});
    drawStrength(robot, options);
    drawPace(robot, options, options.time.value_or(stage ? stage->time : kUsualSeconds));
    if (options.picPath)
        robot.picPath = *options.picPath;
    else
        drawPortrait(robot);
    robot.coverPath = options.coverPath ? *options.coverPath : fmt::format("img/cover/{}.jpg", dice(1, kCovers));
    return robot;
}

int getAISpeed(int pick, const Stage& stage, const Robot& robot, const Quiz& quiz) {
    const Range pace{std::max(robot.fast, 0), std::clamp(robot.slow, 0, 9)};
    int second = pace.draw();
    // An easy question is answered a second sooner, and is mostly missed out of haste.
    if (quiz.lv == 1 || quiz.lv == 2) {
        // With a pace of 3 to 7, a right answer takes 2 to 6 seconds. A wrong one at level 1 in a
        // 10 second round usually takes 0 to 4, and otherwise keeps the normal pace. A draw of -1
        // is raised to 0 at the end.
        if (pick == quiz.a)
            second = Range{pace.least - 1, pace.most - 1}.draw();
        else if (chance(80))
            second = Range{0, stage.time / 2 - quiz.lv}.draw();
    }
    // About one answer in 30 for a low-level robot. `drawAction` turns it into a time-out when the
    // stage lasts 10 seconds or less.
    if (robot.lv && *robot.lv < kAttentiveLevel && dice(1, 30) == 30) return kUsualSeconds;
    return std::min(std::max(second, 0), stage.time);
}

RobotScript setupRobotAction(const QuizSet& set, const Stage& stage, const Robot& robot) {
    RobotScript script;
    const int rounds = static_cast<int>(set.size());
    for (int round = 1; round <= rounds; ++round) {
        const Quiz& quiz = set[round - 1];
        // A simulation fixes the answers outright, so `hit` and the pace play no part in it.
        script.actions += robot.simulation ? simulatedAction(*robot.simulation, round, quiz.a, stage.time)
                                           : drawAction(stage, robot, quiz);
        // Unlike the actions, the bonus string is passed in and replaced each round.
        script.bonuses = setRoundBouns(script.bonuses, robot.scorePlus, round, rounds);
    }
    return script;
}

} // namespace vemdrel
