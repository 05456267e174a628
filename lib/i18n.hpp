// Translation. A text's key is its Traditional Chinese source; the tables are language/<code>.str.
#pragma once

#include "engine/service.hpp"
#include "lib/jsonFwd.hpp"

#include <array>
#include <concepts>
#include <map>
#include <memory>
#include <variant>
#include <vector>

namespace vemdrel {

struct NameTable {
    struct Rule {
        /// A chance in percent.
        int weight = 0;
        /// "F" stands for an entry of `first`, "L" for one of `last`.
        std::string pattern;
    };
    std::vector<Rule> rule;
    std::vector<std::string> first, last;
};

struct TutorQuestion {
    /// The category.
    std::string c2;
    std::string q;
    /// The right answer comes first.
    std::array<std::string, 4> o;
};

template <class T>
struct PerOs {
    T android{};
    T ios{};
};

struct SupportMail : PerOs<std::string> {
    /// Whether "+" and the language go before the at-sign.
    bool gmail_plus_tag = false;
};

class I18n {
public:
    I18n();
    ~I18n();

    std::string getSystemLanguage() const;
    /// A language without a table gives the default one.
    void setLanguage(std::string_view code);
    const std::string& getLanguage() const { return activeLanguage; }
    static std::string getlanguageDefault() { return "zh_tw"; }

    /// The active table's entry, or null.
    const Json& entry(std::string_view key) const;
    /// The entry, or an empty object.
    Json getTable(std::string_view key) const;

    /// "_NAME_NATIVE_MALE" and its three siblings.
    NameTable nameTable(std::string_view key) const;
    std::vector<TutorQuestion> tutorQuizSet() const;
    PerOs<std::string> packageName() const;
    SupportMail email() const;
    /// The game network's id for each achievement key.
    PerOs<std::map<std::string, std::string>> achievementIds() const;

private:
    bool load(const std::string& code);

    std::string activeLanguage;
    std::unique_ptr<Json> translate;
};

inline constinit Service<I18n> i18n;

/// The translation, or the key itself.
std::string _(std::string_view key);

/// A value that differs by language, of the type of its default.
std::string _(std::string_view key, std::string_view fallback);
double _(std::string_view key, double fallback);
bool languageFlag(std::string_view key, bool fallback);
bool _(std::string_view key, std::same_as<bool> auto fallback) { return languageFlag(key, fallback); }

using FormatValue = std::variant<double, std::string>;

/// Fills a printf format. Any number suits "%d" and anything suits "%s"; a placeholder with no value stays as it is.
std::string fillFormat(std::string_view format, const std::vector<FormatValue>& values);

/// Translates a format and fills it: `__("第 %d 級", lv)`.
template <class... Args>
std::string __(std::string_view key, const Args&... args) {
    return fillFormat(_(key), {std::conditional_t<std::is_arithmetic_v<Args>, double, std::string>(args)...});
}

} // namespace vemdrel
