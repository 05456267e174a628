/*
 * Checks timed jobs against a clock that the tests move by hand. A job's state is worked out from
 * the time passed when the worker ticks, so a test adds a job, shifts the clock, restarts the
 * worker and reads the job from the table it was given to load.
 */
#include "frameworkFixture.hpp"
#include "lib/json.hpp"

namespace vemdrel {
namespace {

struct Working : FrameworkFixture {
    std::optional<Jobs> table;
    std::string events;
    // The handlers write to `events`, which is declared first and so outlives both subscriptions.
    Subscription progress = worker->addListener("bank", JobEvent::Name::progress, [this](auto&) { events += 'p'; });
    Subscription finished = worker->addListener("bank", JobEvent::Name::finished, [this](auto&) { events += 'f'; });

    Working() { worker->load(table); }

    /// The bank as the first tick after an absence finds it.
    const Job& after(double seconds) {
        clock.advance(seconds);
        worker->stop();
        worker->start();
        return table->at("bank");
    }
};

TEST_F(Working, ProgressFollowsTheClockAndTheEndRepeats) {
    worker->addJob({.id = "bank", .limit = 100, .speed = 6});
    worker->addJob({.id = "bank", .limit = 5});
    const Job& job = after(125);
    // The second addJob changed nothing: the total is still 100 * 6 = 600 s. Of these 125 are
    // gone, which leaves 475 and makes 20.83 units, cut to 20, though the percentage comes to 21.
    EXPECT_EQ(std::tuple(job.amount, job.percent, job.countdown, job.timeEnd),
              std::tuple(20, 21, 475, kTestDate + 600));
    EXPECT_EQ(after(86400).status, Job::Status::finished);
    EXPECT_EQ(job.amount, 100);
    worker->start();
    run(2100);
    EXPECT_EQ(events, "pppfff");
}

TEST_F(Working, AJobEndsWithItsTimeWhateverTheRounding) {
    // The slowest job takes 390 * 9.99 = 3896.1 s, so 4000 is past the end of each. A division
    // that falls just short must not leave 389.
    for (int hundredths = 1; hundredths < 1000; ++hundredths) {
        worker->reset();
        worker->addJob({.id = "bank", .limit = 390, .speed = hundredths / 100.0});
        ASSERT_EQ(after(4000).amount, 390) << hundredths;
    }
}

TEST_F(Working, AClockSetBackRestartsAndFarBackPunishes) {
    // Up to 120 s back the job merely starts again from 0; one second more also raises its speed
    // to 3600 and marks it.
    for (const auto& [back, speed] : {std::pair{120, 6}, {121, 3600}}) {
        worker->reset();
        worker->addJob({.id = "bank", .amount = 10, .limit = 100, .speed = 6});
        const Job& job = after(-back);
        EXPECT_EQ(std::tuple(job.amount, job.speed, job.timeTotal, job.isCheat),
                  std::tuple(0, speed, 100 * speed, back > 120));
    }
}

TEST_F(Working, SuspendedTimeDoesNotCount) {
    worker->addJob({.id = "bank", .limit = 100, .speed = 6});
    worker->suspend("bank");
    after(300);
    EXPECT_EQ(events, "p");
    worker->resume("bank");
    EXPECT_EQ(after(599).countdown, 1);
}

TEST_F(Working, AListenerMayReplaceItsOwnJob) {
    const Subscription collect = worker->addListener("bank", JobEvent::Name::progress, [](const JobEvent& event) {
        // The replacement has the same id, so without this check its own progress would get it
        // replaced too.
        if (event.job.status != Job::Status::finished) return;
        worker->removeJob(event.job.id);
        worker->addJob({.id = "bank", .limit = event.job.limit * 2});
    });
    worker->addJob({.id = "bank", .limit = 3});
    EXPECT_EQ(after(30).limit, 6);
}

TEST_F(Working, TheOldJobFileServesOnlyARecordThatNeverHadJobs) {
    const Json stored{{"id", "bank"}, {"limit", "50"}, {"speed", 0}, {"status", "suspend"}, {"colour", "red"}};
    saveData("worker.es", {{"bank", stored}}, {.form = FileForm::ciphered});
    worker->load(table);
    EXPECT_FALSE(worker->getJob("bank"));

    // An empty optional means that the record never had jobs; a table without entries, as above,
    // keeps the old file out.
    table.reset();
    worker->load(table);
    const Job& job = table->at("bank");
    EXPECT_EQ(std::tuple(job.limit, job.speed, job.status), std::tuple(50, 1, Job::Status::suspend));
    EXPECT_EQ(Json(job)["colour"], "red");
    EXPECT_EQ(Json(job).get<Job>(), job);
}

} // namespace
} // namespace vemdrel
