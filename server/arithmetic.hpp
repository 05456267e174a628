// Sums to do in the head, which read the same in every language.
#pragma once

#include "server/question.hpp"

#include <vector>

namespace vemdrel::server {

/// All different, and always the same ones under the same ids, since jars keep those ids for good. A level has only
/// so many sums, so a very large count gets fewer.
std::vector<Question> arithmetic(int level, int count, const std::string& category);

} // namespace vemdrel::server
