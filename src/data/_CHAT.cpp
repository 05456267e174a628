/*
 * Fills the phrase table, translating each phrase once, at construction.
 */
#include "src/data/_CHAT.hpp"

#include "lib/i18n.hpp"

namespace vemdrel {

namespace {

// clang-format off
constexpr const char* kPhrases[] = {
    "簡單！", "輕輕鬆鬆", "運氣好 :P", "爽！", "啦~啦~啦~", "我很厲害！", "弱！",
    "慢慢來", "Zzz...", "等著瞧", "哼！", "蝦米~", "半斤八兩", "真的假的？",
    "Good job!", "很厲害", "不小心按錯", "啊不就好棒棒", "是怎樣?", "太超過了！", "踹共踹共",
    "回家多練練",
};
// clang-format on

} // namespace

ChatTable::ChatTable() {
    // Position gives the id: the eighth phrase gets 8, which opens the draw group, so the order
    // matters.
    for (const char* phrase : kPhrases) data.append(_(phrase));
}

} // namespace vemdrel
