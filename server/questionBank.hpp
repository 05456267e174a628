// The questions of one source: a language, or the sponsor's campaign.
#pragma once

#include "server/chance.hpp"
#include "server/question.hpp"

#include <map>

namespace vemdrel::server {

class Resources;

class QuestionBank {
public:
    static bool isSource(const std::string& name);

    QuestionBank(const Resources& resources, const std::string& source, Chance chance);

    /// The ids of each level.
    std::array<std::vector<int>, kLevels> jar() const;

    /// One question for each id, and none twice. An id such as "lv3" asks for any question of that level; one that
    /// is unknown or repeated gets another question. Comes out shorter only when the whole bank is.
    std::vector<Question> find(const std::vector<std::string>& ids);

    /// Kept apart from the jar, in the order of publication.
    const std::vector<Question>& realtime() const { return realtimePool; }

private:
    void loadLanguage(const Resources& resources, const std::string& language);
    void add(const std::vector<Question>& more);
    /// The id of a question that is not among those taken, as near to the level as can be; 0 when there is none.
    int spare(int level, const std::vector<int>& taken);

    std::map<int, Question> questions;
    std::array<Deck<int>, kLevels> decks;
    std::vector<Question> realtimePool;
};

} // namespace vemdrel::server
