/*
 * Loads one language's JSON table from the resources and answers lookups in it, with a fallback
 * for what is missing. `setLanguage` chooses the table and `load` swaps it in only once it has
 * parsed; the `_` functions and the typed readers all go through `entry` on the current table.
 * `fillFormat` puts values into translated texts and tolerates placeholders that do not fit.
 */
#include "lib/i18n.hpp"

#include "lib/fileSystem.hpp"
#include "lib/json.hpp"
#include "lib/kelvoEx/log.hpp"
#include "lib/kelvoEx/numbers.hpp"
#include "lib/kelvoEx/text.hpp"
#include "platform/device.hpp"
#include "platform/phone.hpp"

#include <fmt/printf.h>

namespace vemdrel {
namespace {

template <class T>
PerOs<T> readPerOs(const Json& table) {
    return {fieldOr(table, "android", T{}), fieldOr(table, "ios", T{})};
}

// Expects lower case with underscores. A bare "zh_hant" does not say which variant is meant, so
// the country decides: "hk" gives "zh_hk" and anything else "zh_tw".
std::string chineseVariant(const std::string& code, const std::string& country) {
    if (code == "zh_hant_tw") return "zh_tw";
    if (code == "zh_hant_hk") return "zh_hk";
    if (code == "zh_hans_cn" || code == "zh_hans") return "zh_cn";
    if (code == "zh_hant") return country == "hk" ? "zh_hk" : "zh_tw";
    return code;
}

/// `flags` is the placeholder without its letter, such as "%02".
std::string fillOne(const std::string& flags, char letter, const FormatValue& value) {
    const double* number = std::get_if<double>(&value);
    // Text ignores the letter asked for, so a string given to "%d" is printed as it is.
    if (!number) return fmt::sprintf(flags + 's', std::get<std::string>(value));
    if (letter == 's') return fmt::sprintf(flags + 's', numberText(*number));
    // Whole numbers are printed as doubles without decimals, which spares a cast that large values
    // would overflow: "%02d" becomes "%02.0f", and 7 gives "07". Adding 0.0 turns the negative
    // zero left from -0.4 into "0".
    if (letter == 'd' || letter == 'i')
        return fmt::sprintf(flags.substr(0, flags.find('.')) + ".0f", std::trunc(*number) + 0.0);
    return fmt::sprintf(flags + letter, *number);
}

} // namespace

I18n::I18n() : translate(std::make_unique<Json>()) {}

// Defined here, where `Json` is complete, as deleting `translate` requires.
I18n::~I18n() = default;

std::string I18n::getSystemLanguage() const {
    const DeviceInfo& device = phone->device.info();
    const std::string& named = device.platformName == "Android" ? device.localeIdentifier : device.uiLanguage;
    const std::string code = chineseVariant(replaceAll(toLower(named), "-", "_"), toLower(device.localeCountry));
    echo("[i18n] getSystemLanguage:{}", code);
    // Only Chinese keeps its region: "en-US" ends as "en", but "zh-Hant-HK" as "zh_hk".
    const std::string language = code.substr(0, code.find('_'));
    return language == "zh" ? code : language;
}

void I18n::setLanguage(std::string_view code) {
    const std::string wanted = code.empty() ? getlanguageDefault() : toLower(code);
    echo("[i18n] set language:{}", wanted);
    // When the wanted table fails to load, the default is tried; if that fails too, the previous
    // table and language stay in force.
    if (wanted == activeLanguage || load(wanted)) return;
    echo("[warning] language:{} not found", wanted);
    load(getlanguageDefault());
}

bool I18n::load(const std::string& code) {
    const auto text = fileSystem->load("language/" + code + ".str");
    auto table = text ? parseJson(*text) : std::nullopt;
    // A missing file returns false without this line, which is kept for a file that is there but
    // does not parse.
    if (text && !table) printLine("[i18n] language/{}.str is not valid JSON", code);
    if (!table) return false;
    *translate = std::move(*table);
    activeLanguage = code;
    return true;
}

const Json& I18n::entry(std::string_view key) const { return field(*translate, key); }

// Gives an empty object for a missing key, so callers get a table either way.
Json I18n::getTable(std::string_view key) const { return entry(key).is_null() ? Json::object() : entry(key); }

NameTable I18n::nameTable(std::string_view key) const {
    NameTable table;
    std::vector<std::array<Json, 2>> rules;
    FieldReader{entry(key)}("rule", rules)("first", table.first)("last", table.last);
    // The pairs are read as raw JSON first, so that one malformed rule is dropped alone and the
    // others are kept.
    for (const auto& [weight, pattern] : rules)
        if (NameTable::Rule rule; readJson(weight, rule.weight) && readJson(pattern, rule.pattern))
            table.rule.push_back(rule);
    return table;
}

std::vector<TutorQuestion> I18n::tutorQuizSet() const {
    std::vector<TutorQuestion> questions;
    for (const Json& record : entry("_TUTOR_QUIZSET")) {
        TutorQuestion& question = questions.emplace_back();
        FieldReader{record}("c2", question.c2)("q", question.q)("o", question.o);
    }
    return questions;
}

PerOs<std::string> I18n::packageName() const { return readPerOs<std::string>(entry("_PACKAGE_NAME")); }

SupportMail I18n::email() const {
    return {readPerOs<std::string>(entry("_EMAIL")), fieldOr(entry("_EMAIL"), "gmail_plus_tag", false)};
}

PerOs<std::map<std::string, std::string>> I18n::achievementIds() const {
    return readPerOs<std::map<std::string, std::string>>(entry("_ARCHIVE"));
}

// A missing translation shows its own key.
std::string _(std::string_view key) { return _(key, key); }

std::string _(std::string_view key, std::string_view fallback) {
    std::string text(fallback);
    // Relies on `readJson` leaving its target untouched when the entry does not fit; the fallback
    // is then what remains.
    readJson(i18n->entry(key), text);
    return text;
}

double _(std::string_view key, double fallback) {
    readJson(i18n->entry(key), fallback);
    return fallback;
}

// Has a name of its own because a bool overload of `_` would win over the text one for string
// literals: a pointer converts to bool more readily than to a string_view.
bool languageFlag(std::string_view key, bool fallback) {
    readJson(i18n->entry(key), fallback);
    return fallback;
}

// Takes values in order. In "%02d:%s" with 5 and "x", the first placeholder ends at index 3 and
// gives "05", and the scan goes on at the colon, for "05:x". Placeholders without a value or with
// another letter stay in the text, and surplus values are ignored.
std::string fillFormat(std::string_view format, const std::vector<FormatValue>& values) {
    constexpr std::string_view kLetters = "disfg";
    std::string text;
    auto value = values.begin();
    for (std::size_t at = 0; at < format.size(); ++at) {
        const std::size_t end = format[at] == '%' ? format.find_first_not_of("+-.0123456789", at + 1) : format.npos;
        if (format.substr(at).starts_with("%%")) {
            // Adds one percent sign and steps over the second.
            text += format[at++];
        } else if (end != format.npos && kLetters.find(format[end]) != kLetters.npos && value != values.end()) {
            text += fillOne(std::string(format.substr(at, end - at)), format[end], *value++);
            at = end;
        } else {
            text += format[at];
        }
    }
    return text;
}

} // namespace vemdrel
