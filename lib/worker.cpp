/*
 * Runs timed jobs whose amount grows in steps up to a limit, by the clock and not by counting
 * ticks, so time spent while stopped still counts. A timer calls `tickAll` each second; `tick`
 * brings one job up to date through `advance` and then tells its listeners and the global ones.
 * The jobs live in a table that the caller of `load` owns, or in `unsaved` while none is attached.
 * Suspended jobs are passed over, and `resume` adds the pause to `timeWait` so that it does not
 * count as work.
 */
#include "lib/worker.hpp"

#include "engine/engine.hpp"
#include "lib/json.hpp"
#include "lib/kelvoEx/log.hpp"
#include "lib/kelvoEx/numbers.hpp"
#include "lib/kelvoEx/storage.hpp"
#include "platform/clock.hpp"
#include "platform/device.hpp"
#include "platform/phone.hpp"

namespace vemdrel {
namespace {

/// A clock set back by more than this is no correction of a few seconds.
constexpr double kCheatSeconds = 120;
constexpr double kCheatSpeed = 3600;

// In the order of `Job::Status`, since both JSON functions convert between a name and its index.
constexpr std::array<std::string_view, 3> kStatusNames{"running", "suspend", "finished"};

constexpr std::pair<const char*, double Job::*> kNumbers[] = {
    {"amount", &Job::amount},       {"limit", &Job::limit},
    {"unit", &Job::unit},           {"speed", &Job::speed},
    {"countdown", &Job::countdown}, {"percent", &Job::percent},
    {"timeRun", &Job::timeRun},     {"timeWait", &Job::timeWait},
    {"timeStart", &Job::timeStart}, {"amountStart", &Job::amountStart},
    {"timeTotal", &Job::timeTotal}, {"timeEnd", &Job::timeEnd}};

constexpr std::pair<const char*, std::string Job::*> kTexts[] = {
    {"id", &Job::id}, {"type", &Job::type}, {"name", &Job::name}, {"desc", &Job::desc}, {"icon", &Job::icon}};

std::string_view nameOf(JobEvent::Name name) { return name == JobEvent::Name::progress ? "progress" : "finished"; }

// `begin` divides by the unit and `advance` by the speed, so neither may be 0.
void keepRatesPositive(Job& job) {
    if (job.speed <= 0) job.speed = 1;
    if (job.unit <= 0) job.unit = 1;
}

void begin(Job& job, double now) {
    job.amountStart = job.amount;
    job.timeStart = now;
    job.timeRun = job.timeWait = 0;
    // From 20 to a limit of 100 with a unit of 10 there are 8 steps. At a speed of 30 seconds a
    // step they take 240.
    job.timeTotal = math_round((job.limit - job.amountStart) / job.unit) * job.speed;
    job.timeEnd = now + job.timeTotal;
}

// A negative run time means that the clock now stands before the start. The job begins again from
// 0, and a setback beyond the threshold also marks it and slows its steps.
void restartForClockSetBack(Job& job, double now) {
    if (job.timeRun < -kCheatSeconds) {
        job.isCheat = true;
        job.speed = kCheatSpeed;
    }
    job.amount = 0;
    begin(job, now);
}

void advance(Job& job, double now) {
    job.timeRun = now - job.timeStart - job.timeWait;
    if (job.timeRun < 0) restartForClockSetBack(job, now);
    // The time decides the end: steps × speed ÷ speed can come out just under the steps.
    const bool isOver = job.timeRun >= job.timeTotal;
    if (isOver) job.timeRun = job.timeTotal;
    // Take a start of 20, a unit of 10, a speed of 30 and a total of 240. After 85 seconds two
    // whole steps are done, so the amount is 40, the percentage 35 and the countdown 155.
    const double made = job.amountStart + std::floor(job.timeRun / job.speed) * job.unit;
    job.amount = isOver ? job.limit : std::min(std::max(made, 0.0), job.limit);
    // The division is reached only when the total exceeds a run time of at least 0, so a job
    // without duration does not divide by zero.
    job.percent = isOver ? 100 : math_round(job.timeRun * 100 / job.timeTotal);
    job.countdown = job.timeTotal - job.timeRun;
}

} // namespace

void to_json(Json& json, const Job& job) {
    Json known{{"status", kStatusNames.at(static_cast<std::size_t>(job.status))}, {"isCheat", job.isCheat}};
    for (const auto& [key, number] : kNumbers) known[key] = job.*number;
    for (const auto& [key, text] : kTexts)
        if (!(job.*text).empty()) known[key] = job.*text;
    if (job.notify) known["notify"] = true;
    if (job.dataid) known["dataid"] = *job.dataid;
    if (job.lv) known["lv"] = *job.lv;
    if (job.timeSuspend) known["timeSuspend"] = *job.timeSuspend;
    // Fields that `from_json` did not recognise are written back along with the known ones.
    json = job.unknown.with(std::move(known));
}

void from_json(const Json& json, Job& job) {
    FieldReader read(json);
    for (const auto& [key, number] : kNumbers) read(key, job.*number);
    for (const auto& [key, text] : kTexts) read(key, job.*text);
    std::string status;
    read("status", status)("isCheat", job.isCheat)("notify", job.notify);
    read("dataid", job.dataid)("lv", job.lv)("timeSuspend", job.timeSuspend);
    // A status name that is not in the list leaves the job's status as it was.
    if (const auto name = std::ranges::find(kStatusNames, status); name != kStatusNames.end())
        job.status = static_cast<Job::Status>(name - kStatusNames.begin());
    job.unknown = read.rest();
    keepRatesPositive(job);
}

// Reads the file only if the caller holds no jobs yet. The worker keeps a pointer to `stored`,
// which must therefore outlive its use here, until `unload` or another `load`.
void Worker::load(std::optional<Jobs>& stored) {
    if (!stored) readJson(loadData("worker.es", {.form = FileForm::ciphered, .useBackup = true}), stored);
    table = &stored;
    // Needs `table` set first, or `jobs()` would return `unsaved` itself. Where both hold the same
    // id, the stored job stays.
    jobs().merge(std::exchange(unsaved, {}));
}

// Jobs in the attached table stay with its owner; those in `unsaved` are dropped.
void Worker::unload() {
    table = nullptr;
    unsaved.clear();
}

Jobs& Worker::jobs() {
    if (!table) return unsaved;
    // A table that is attached but empty is created on first use.
    return *table ? **table : table->emplace();
}

Job* Worker::find(const std::string& id) {
    const auto found = jobs().find(id);
    return found == jobs().end() ? nullptr : &found->second;
}

const Job* Worker::getJob(const std::string& id) { return find(id); }

void Worker::addJob(Job job) {
    // Copied, because `job` is moved into the table before the id is last used.
    const std::string id = job.id;
    if (id.empty()) return echo("!!ERROR: missing job id");
    if (find(id)) return echo("!!ERROR: Duplicate job id");
    echo("[worker] addJob:{}", id);

    const double now = phone->clock.now();
    keepRatesPositive(job);
    job.status = Job::Status::running;
    job.isCheat = false;
    job.countdown = job.percent = 0;
    begin(job, now);
    if (job.notify) {
        cancelNotification(id);
        notificationList[id] = phone->device.scheduleNotification(job.timeTotal + 2);
    }
    jobs()[id] = std::move(job);
    // Brings the job up to date at once, so listeners already subscribed to this id hear of it
    // before `addJob` returns.
    tick(id, now);
}

// Listeners for the id stay subscribed and would serve a later job with the same id.
void Worker::removeJob(const std::string& id) {
    echo("[worker] removeJob:{}", id);
    cancelNotification(id);
    jobs().extract(id);
}

void Worker::reset() { jobs().clear(); }

void Worker::suspend(const std::string& id) {
    echo("suspend job: {}", id);
    Job* job = find(id);
    if (!job || job->status == Job::Status::suspend) return;
    job->timeSuspend = phone->clock.now();
    job->status = Job::Status::suspend;
}

void Worker::resume(const std::string& id) {
    echo("resume job: {}", id);
    Job* job = find(id);
    if (!job || job->status != Job::Status::suspend) return;
    const double now = phone->clock.now();
    // Suspended at 100 and resumed at 160, a job gains 60 of waiting and goes on from the run time
    // it had. Without a stored suspend time nothing is added.
    job->timeWait += now - job->timeSuspend.value_or(now);
    job->status = Job::Status::running;
}

Subscription Worker::addListener(const std::string& id, JobEvent::Name name, Listener listener) {
    echo("[worker] addListener:{}.{}", id, nameOf(name));
    // The job need not exist yet, as the list is made for the id on demand.
    return listeners[{id, name}].subscribe(std::move(listener));
}

void Worker::removeListener(const std::string& id, std::optional<JobEvent::Name> name) {
    if (std::ranges::none_of(listeners, [&](const auto& entry) { return entry.first.first == id; })) return;
    echo("[worker] removeListener:{}{}{}", id, name ? "." : "", name ? nameOf(*name) : "");
    // Without a name this clears the lists for both events. The emptied entries stay in the map.
    for (auto& [key, list] : listeners)
        if (key.first == id && (!name || key.second == name)) list.clear();
}

Subscription Worker::addGlobalListener(Listener listener) { return globalListeners.subscribe(std::move(listener)); }

void Worker::triggerEvent(const std::string& id, JobEvent::Name name, const JobEvent& event) {
    if (const auto list = listeners.find({id, name}); list != listeners.end()) list->second.emit(event);
    globalListeners.emit(event);
}

void Worker::start() {
    if (handleRun.isActive()) return;
    handleRun = engine->timers.start(
        1000, [this] { tickAll(); }, kForever);
    // The first round comes now and not after the timer's first second.
    tickAll();
}

void Worker::stop() { handleRun.cancel(); }

void Worker::tickAll() {
    const double now = phone->clock.now();
    // A copy, since listeners add and remove jobs.
    for (const auto& entry : Jobs(jobs())) tick(entry.first, now);
}

void Worker::tick(const std::string& id, double now) {
    Job* job = find(id);
    if (!job || job->status == Job::Status::suspend) return;
    // A job that has reached its limit sends `finished` again at every tick until it is removed.
    if (job->amount >= job->limit) return triggerEvent(id, JobEvent::Name::finished, {*job, now});

    advance(*job, now);
    // Settled before any listener runs, since one may remove the job and leave the pointer
    // dangling.
    const bool isFinished = job->amount >= job->limit;
    if (isFinished) {
        job->status = Job::Status::finished;
        cancelNotification(id);
    }
    const JobEvent event{*job, now};
    triggerEvent(id, JobEvent::Name::progress, event);
    if (isFinished) triggerEvent(id, JobEvent::Name::finished, event);
}

void Worker::cancelNotification(const std::string& id) {
    // Taking the entry out first means that a notification is cancelled once at most; an id
    // without one does nothing.
    if (const auto scheduled = notificationList.extract(id)) phone->device.cancelNotification(scheduled.mapped());
}

} // namespace vemdrel
