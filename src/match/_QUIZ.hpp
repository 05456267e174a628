// The question supply: ids are drawn for good from a jar on the device, and the quiz server sends their questions.
#pragma once

#include "engine/service.hpp"
#include "src/data/_STAGE.hpp"
#include "src/data/robot.hpp"
#include "src/match/quiz.hpp"

#include <functional>

namespace vemdrel {

/// Question ids by level, from 1.
using QuizJar = Numbered<std::vector<NumberOrText>>;

/// Every `get` waits for a server, so call it inside a task. An empty `src` means the active language.
class QuizSupply {
public:
    struct Order {
        std::string src;
        int rounds = 0;
        /// Each question's level is drawn from these; from all four when empty.
        std::vector<int> levels;
        int userLv = 1;
        std::optional<int> stageID;
    };

    /// The questions of the network layer's match; nothing else uses them.
    QuizSet activeQuizSet;

    void reset();
    /// Resets, then reports its progress through the two steps.
    void load(const std::function<void()>& step1 = {}, const std::function<void()>& step2 = {});

    /// A human name for a robot, possibly empty. Nothing on failure.
    std::optional<std::string> getRivalInfo(std::optional<Gender> gender);

    /// Refreshes the topical questions, of which the next set of that source takes one as its last round.
    bool getRealtimeQuiz(std::string src = {});

    /// Processed, and with its logos downloaded. Nothing on failure: see `failureMessage`.
    std::optional<QuizSet> getQuizSet(Order order);
    /// The questions of a match on that stage, for the player's level.
    std::optional<QuizSet> getQuizSet(const Stage& stage);

    /// Multiplications, made on the spot for a match without a server. At level 1 when no level is given.
    QuizSet createOfflineQuizSet(int rounds, const std::vector<int>& levels) const;

    /// Downloaded once; after that it only shrinks.
    std::optional<QuizJar> getQuizJar(std::string src = {});
    void getQuizSetLogo(const std::string& src, const QuizSet& set);

    /// What to tell the player about the request that just failed. Translated.
    std::string failureMessage() const;

private:
    struct RealtimeSet {
        std::string src;
        double id = 1000;
        QuizSet data;
        /// When it was last replaced, by the wall clock.
        std::optional<double> time;

        static RealtimeSet load(const std::string& src);
        void save() const;
        void replaceIfNewer(const std::string& cipheredReply);
    };

    std::optional<Quiz> takeRealtimeQuiz(const std::string& src);
    std::string takeIds(const Order& order, int count);

    std::optional<RealtimeSet> realtime;
};

inline constinit Service<QuizSupply> _QUIZ;

} // namespace vemdrel
