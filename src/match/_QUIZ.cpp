/*
 * Puts question sets together from a server and two local stores: a jar of question ids by level,
 * and a small realtime set. `getQuizSet` takes a realtime question if one is held, draws ids from
 * the jar for the rest, fetches those, then processes the set and downloads its logos.
 * `getRealtimeQuiz` has to run beforehand for a realtime question to be there, as the order itself
 * does not load any. Requests wait for their replies, so shared state can change in between.
 */
#include "src/match/_QUIZ.hpp"

#include "lib/fileSystem.hpp"
#include "lib/http.hpp"
#include "lib/kelvoEx/log.hpp"
#include "lib/kelvoEx/numbers.hpp"
#include "lib/kelvoEx/storage.hpp"
#include "platform/clock.hpp"
#include "platform/device.hpp"
#include "platform/phone.hpp"
#include "src/_APP/_APP.hpp"
#include "src/data/storedForm.hpp"
#include "src/player/servers.hpp"

namespace vemdrel {

namespace {

constexpr StoreOptions kJarStore{.useBackup = true};
constexpr StoreOptions kRealtimeStore{.form = FileForm::ciphered};

// The name becomes part of store names and addresses, so an empty one is resolved before it is
// used for either.
std::string orActiveLanguage(const std::string& src) { return src.empty() ? i18n->getLanguage() : src; }

void saveJar(const std::string& src, const QuizJar& jar) { saveData("quiz_jar." + src, storedForm(jar), kJarStore); }

// Serves stored and downloaded jars alike. Anything but an array that converts in full counts as
// no jar.
std::optional<QuizJar> readJar(const Json& json) {
    QuizJar jar;
    if (!json.is_array() || !readJson(json, jar)) return {};
    return jar;
}

template <class T>
T takeAny(std::vector<T>& list) {
    // `dice` includes both ends, hence the size less one. The list must not be empty, which both
    // callers check first.
    const auto chosen = list.begin() + dice(0, static_cast<int>(list.size()) - 1);
    // Moved out before `erase`, which destroys the element or shifts others into its place.
    T taken = std::move(*chosen);
    list.erase(chosen);
    return taken;
}

/// With none left, "lv3" asks the server for any question of that level.
std::string takeId(std::optional<QuizJar>& jar, int level) {
    // The order matters: the jar is tested before it is asked for the level, and the level before
    // its list is read.
    if (!jar || !jar->has(level) || (*jar)[level].empty()) return fmt::format("lv{}", level);
    return takeAny((*jar)[level]).text;
}

HttpEvent post(const std::string& url, const Form& fields, bool isJson = false) {
    return http->request({.url = url, .method = "POST", .data = fields, .json = isJson}).listen();
}

// The fields that both signed requests share. The token is made from a number that the request
// also sends by itself: the count of questions, or the id of the realtime set.
Form signedForm(const std::string& auth) {
    return {{"auth", auth}, {"country", phone->device.info().localeCountry}, {"version", _APP->version}};
}

std::optional<QuizSet> findQuestions(const QuizSupply::Order& order, int count, const std::string& ids) {
    const auto auth = generateJWTToken(numberText(count));
    if (!auth) {
        echo("[_QUIZ][getQuizSet] generate http auth token failed");
        return {};
    }
    Form fields = signedForm(*auth);
    fields.add({"src", order.src});
    fields.add({"userLv", numberText(order.userLv)});
    if (order.stageID) fields.add({"stage", numberText(*order.stageID)});
    fields.add({"round", numberText(count)});
    fields.add({"id", ids});

    const HttpEvent reply = post(_APP->url.quiz + "find.php", fields, true);
    const Json& data = field(reply.json(), "data");
    // All or nothing: four questions for an order of five are refused, just like an error or a bad
    // format. The conversion below relies on the format check.
    if (reply.isError || field(reply.json(), "code") != 1 || std::ssize(data) != count || !checkQuizSetFormat(data))
        return {};
    return data.get<QuizSet>();
}

} // namespace

QuizSupply::RealtimeSet QuizSupply::RealtimeSet::load(const std::string& src) {
    const Json stored = loadData("realtime." + src, kRealtimeStore);
    RealtimeSet set{.src = src};
    FieldReader{stored}("id", set.id)("time", set.time);
    // Stored questions that fail the check are dropped, and the set is returned without them.
    if (const Json& data = field(stored, "data"); !data.is_null() && checkQuizSetFormat(data)) readJson(data, set.data);
    return set;
}

void QuizSupply::RealtimeSet::save() const {
    Json stored;
    FieldWriter{stored}("id", id)("data", data)("time", time);
    saveData("realtime." + src, stored, kRealtimeStore);
}

void QuizSupply::RealtimeSet::replaceIfNewer(const std::string& cipheredReply) {
    // A reply that cannot be deciphered or parsed ends as a null value here, and the test of the
    // id below turns it away.
    const Json reply = parseJson(openssl_decode(cipheredReply).value_or("")).value_or(Json());
    const Json& questions = field(reply, "data");
    double newId = 0;
    if (!readJson(field(reply, "id"), newId) || questions.is_null()) return;
    if (!checkQuizSetFormat(questions)) return printLine("[lookup] check realtime quizSet format failed");
    // With id 7 held, a reply with 7 changes nothing and one with 8 replaces the set. The time
    // stays as it was too, so an expired set is asked for again on the next call.
    if (newId <= id) return;

    *this = {.src = src, .id = newId, .data = questions.get<QuizSet>(), .time = phone->clock.now()};
    save();
    printLine("[lookup] get realtime quizSet success");
    printLine("[lookup] relatime id:{}", numberText(id));
}

// Drops the set in memory and the log file. The stored realtime set and the jars stay on disk.
void QuizSupply::reset() {
    realtime.reset();
    fileSystem->remove("quiz_log", Dir::doc);
}

void QuizSupply::load(const std::function<void()>& step1, const std::function<void()>& step2) {
    reset();
    if (step1) step1();
    if (step2) step2();
}

std::optional<std::string> QuizSupply::getRivalInfo(std::optional<Gender> gender) {
    Form fields;
    if (gender) fields.add({"gender", numberText(static_cast<int>(*gender))});
    const HttpEvent reply = post(_APP->url.name, fields);
    if (reply.isError) return {};
    return reply.response;
}

bool QuizSupply::getRealtimeQuiz(std::string src) {
    src = orActiveLanguage(src);
    echo("[_QUIZ] getRealtimeQuiz...{}", src);
    realtime = RealtimeSet::load(src);
    // A set whose age equals the limit still counts as fresh. One without a time was not stored
    // before and goes on to the request.
    if (realtime->time && phone->clock.now() - *realtime->time <= _APP->expire.realtimeQuiz) {
        echo("[_QUIZ] getRealtimeQuiz not expire");
        return true;
    }

    const auto auth = generateJWTToken(numberText(realtime->id));
    if (!auth) {
        printLine("[lookup] generate realtime quizSet token failed");
        return false;
    }
    Form fields = signedForm(*auth);
    fields.add({"language", src});
    fields.add({"id", realtime->id});
    const HttpEvent reply = post(_APP->url.realtime, fields);
    // A 404 counts as success and leaves the stored set in place. Any other error gives false,
    // though the old set is still held.
    if (reply.isError) return reply.status == 404;

    // Another task may have changed the held set during the wait.
    realtime = RealtimeSet::load(src);
    realtime->replaceIfNewer(reply.response);
    return true;
}

std::optional<QuizJar> QuizSupply::getQuizJar(std::string src) {
    src = orActiveLanguage(src);
    echo("[_QUIZ] getQuizJar...{}", src);
    // A stored jar is used whatever its age; the download happens when there is none that can be
    // read.
    if (auto stored = readJar(loadData("quiz_jar." + src, kJarStore))) return stored;

    // For "en" the address ends in language/en/jar-en.json.
    const std::string url = fmt::format("{0}language/{1}/jar-{1}.json", _APP->url.quiz, src);
    const HttpEvent reply = http->request({.url = url, .json = true}).listen();
    auto jar = reply.isError ? std::nullopt : readJar(reply.json());
    if (jar) saveJar(src, *jar);
    echo("[_QUIZ] getQuizJar...{}", jar ? "success" : "failed");
    return jar;
}

std::optional<Quiz> QuizSupply::takeRealtimeQuiz(const std::string& src) {
    // The held set may belong to another language than the one ordered, and then it is left alone.
    if (!realtime || realtime->src != src || realtime->data.empty()) return {};
    Quiz quiz = takeAny(realtime->data);
    // Stored at once, so that the same question is not handed out again after a restart.
    realtime->save();
    return quiz;
}

std::string QuizSupply::takeIds(const Order& order, int count) {
    auto jar = getQuizJar(order.src);
    std::string ids;
    // Without levels in the order, each question gets a level from 1 to 4. Three questions may
    // give "12,lv3,40" when level 3 has run out.
    for (int i = 0; i < count; ++i)
        ids += (i > 0 ? "," : "") + takeId(jar, order.levels.empty() ? dice(1, 4) : pick(order.levels));
    // Saved before the request goes out, so the ids count as used even if the request then fails.
    if (jar) saveJar(order.src, *jar);
    return ids;
}

std::optional<QuizSet> QuizSupply::getQuizSet(Order order) {
    order.src = orActiveLanguage(order.src);
    echo("[_QUIZ] getQuizSet...{}", order.src);
    const auto topical = takeRealtimeQuiz(order.src);
    // An order of five with a realtime question asks the server for four, and the fifth is added
    // below.
    const int count = order.rounds - (topical ? 1 : 0);
    auto set = findQuestions(order, count, takeIds(order, count));
    if (!set) return {};

    // Added before the processing, so that the realtime question goes through it like the others.
    if (topical) set->push_back(*topical);
    set = processQuizSet(std::move(*set));
    getQuizSetLogo(order.src, *set);
    return set;
}

std::optional<QuizSet> QuizSupply::getQuizSet(const Stage& stage) {
    return getQuizSet(Order{
        .src = stage.quizSrc, .rounds = stage.round, .levels = stage.quizlv, .userLv = _USER->lv, .stageID = stage.id});
}

void QuizSupply::getQuizSetLogo(const std::string& src, const QuizSet& set) {
    echo("[_QUIZ] getQuizSetLogo");
    // The folder is made first because the downloads below write into it.
    fileSystem->mkdir("logo/" + src + "/", Dir::tmp);
    for (const Quiz& quiz : set) {
        const auto path = quizLogoPath(src, quiz);
        if (!path) continue;
        const std::string url = _APP->url.logo + src + "/logo/" + urlencode(quiz.p, true);
        // One download after another, with the outcome left unread: a logo that fails does not
        // cost the match its questions.
        http->download({.url = url, .path = *path, .cache = true}).listen();
    }
}

std::string QuizSupply::failureMessage() const {
    // Tells a server that cannot be reached from a device without a network. It reads the state at
    // the time of the call, so it belongs right after the failure.
    return http->event.isConnected ? _("資料下載失敗, 無法連接伺服器") : _("無法連線網路");
}

} // namespace vemdrel
