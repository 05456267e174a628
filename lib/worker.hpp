// Timed production. Progress is worked out from the wall clock, so a job goes on while the app is closed.
#pragma once

#include "engine/service.hpp"
#include "engine/signal.hpp"
#include "engine/timer.hpp"
#include "lib/jsonFwd.hpp"

#include <map>

namespace vemdrel {

/// Times are seconds. A caller fills in the first two groups of fields, the worker the rest.
struct Job {
    enum class Status { running, suspend, finished };

    std::string id;
    double amount = 0;
    double limit = 1;
    double unit = 1;
    /// Seconds for each step of `unit`.
    double speed = 10;
    /// Asks for a local notification at the end.
    bool notify = false;

    /// What a training is for; the worker only keeps these.
    std::string type;
    std::string name;
    std::optional<int> dataid;
    std::string desc;
    std::string icon;
    std::optional<int> lv;

    Status status = Status::running;
    /// The clock was once found set back to well before the start.
    bool isCheat = false;
    double countdown = 0;
    double percent = 0;
    double timeRun = 0;
    double timeWait = 0;
    double timeStart = 0;
    double amountStart = 0;
    double timeTotal = 0;
    double timeEnd = 0;
    std::optional<double> timeSuspend;
    UnknownFields unknown;

    bool operator==(const Job&) const = default;
};

void to_json(Json& json, const Job& job);
void from_json(const Json& json, Job& job);

using Jobs = std::map<std::string, Job>;

struct JobEvent {
    /// `finished` repeats at every tick until the job is removed.
    enum class Name { progress, finished };
    /// A copy, so a listener may remove the job.
    Job job;
    double time = 0;
};

class Worker {
public:
    using Listener = std::function<void(const JobEvent&)>;

    ~Worker() { stop(); }

    /// From now on works in place on the player record's table, which must stay where it is. A record that has never
    /// had one gets the jobs of the old "worker.es".
    void load(std::optional<Jobs>& stored);
    /// Lets go of the table, leaving it as it is.
    void unload();

    /// Null when there is none. Do not keep it across a wait.
    const Job* getJob(const std::string& id);
    /// Refuses an id that is empty or in use.
    void addJob(Job job);
    void removeJob(const std::string& id);
    void reset();
    void suspend(const std::string& id);
    void resume(const std::string& id);

    [[nodiscard]] Subscription addListener(const std::string& id, JobEvent::Name name, Listener listener);
    /// Drops everyone's listeners of one event of the job, or of both.
    void removeListener(const std::string& id, std::optional<JobEvent::Name> name = {});
    [[nodiscard]] Subscription addGlobalListener(Listener listener);
    void triggerEvent(const std::string& id, JobEvent::Name name, const JobEvent& event);

    /// Ticks at once, and then every second of real time.
    void start();
    void stop();

private:
    Jobs& jobs();
    Job* find(const std::string& id);
    void tickAll();
    void tick(const std::string& id, double now);
    void cancelNotification(const std::string& id);

    std::optional<Jobs>* table = nullptr;
    /// Holds the jobs while no record is loaded.
    Jobs unsaved;
    std::map<std::pair<std::string, JobEvent::Name>, Signal<const JobEvent&>> listeners;
    Signal<const JobEvent&> globalListeners;
    Timer handleRun;
    std::map<std::string, int> notificationList;
};

inline constinit Service<Worker> worker;

} // namespace vemdrel
