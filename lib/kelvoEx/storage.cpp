/*
 * Turns JSON values into text in one of three forms, writes them to files and reads them back,
 * optionally with a backup copy. Saving first checks the present file: a readable one is copied to
 * the backup, an unreadable one is renamed out of the way. Loading tries the file, then the
 * backup. The device settings at the end are one such record, held in `_SYSTEM` between load and
 * save.
 */
#include "lib/kelvoEx/storage.hpp"

#include "lib/fileSystem.hpp"
#include "lib/json.hpp"
#include "lib/kelvoEx/log.hpp"

namespace vemdrel {
namespace {

constexpr StoreOptions kSystemFile{.form = FileForm::ciphered, .useBackup = true};

std::string backupOf(const std::string& name) { return name + ".bk"; }

std::string encode(const Json& value, FileForm form) {
    std::string text = dumpJson(value);
    if (form == FileForm::plain) return text;
    return form == FileForm::ciphered ? openssl_encode(text) : ascii85Encode(text);
}

// A missing file, failed decoding and bad JSON all end as an empty result, so callers that must
// tell them apart check whether the file exists.
std::optional<Json> decode(std::optional<std::string> text, FileForm form) {
    if (text && form == FileForm::ciphered) text = openssl_decode(*text);
    if (text && form == FileForm::legacy) text = ascii85Decode(*text);
    return text ? parseJson(*text) : std::nullopt;
}

std::optional<Json> read(const std::string& name, const StoreOptions& options) {
    return decode(fileSystem->load(name, options.dir), options.form);
}

/// True once nothing has that name. What was set aside before is never replaced.
bool setAside(const std::string& name, Dir dir) {
    if (!fileSystem->exists(name, dir)) return true;
    std::string aside = name + ".damaged";
    // For "a" the names tried are "a.damaged", "a.damaged2", "a.damaged3" and so on, until one is
    // free.
    for (int n = 2; fileSystem->exists(aside, dir); ++n) aside = fmt::format("{}.damaged{}", name, n);
    if (!fileSystem->rename(name, aside, dir)) return false;
    printLine("[storage] {} cannot be read and is kept as {}", name, aside);
    return true;
}

/// False when the next write would destroy a file that may only be under another secret.
bool backUp(const std::string& name, const StoreOptions& options) {
    // Only text that decodes may replace the backup; it is copied as it stands, without encoding
    // it again.
    if (const auto present = fileSystem->load(name, options.dir); decode(present, options.form)) {
        fileSystem->save(*present, backupOf(name), options.dir);
        return true;
    }
    // A readable backup stays where it is, since it is now the last good save. If either rename
    // fails, `saveData` gives up before writing.
    return setAside(name, options.dir) && (read(backupOf(name), options) || setAside(backupOf(name), options.dir));
}

} // namespace

bool saveData(const std::string& name, const Json& value, const StoreOptions& options) {
    if (options.useBackup && !backUp(name, options)) return false;
    const std::string content = encode(value, options.form);
    for (int attempt = 0; attempt < 2; ++attempt)
        if (fileSystem->save(content, name, options.dir)) return true;
    return false;
}

Json loadData(const std::string& name, const StoreOptions& options) {
    if (auto value = read(name, options)) return std::move(*value);
    if (!options.useBackup) return nullptr;
    // The unreadable main file is left in place here; the next save with a backup sets it aside.
    if (auto value = read(backupOf(name), options)) return std::move(*value);
    setAside(name, options.dir);
    setAside(backupOf(name), options.dir);
    return nullptr;
}

void loadSystem() {
    Json stored = loadData("system.es", kSystemFile);
    // Read without a backup, so this older file is neither renamed nor changed. The save below
    // then carries its settings over to "system.es".
    if (stored.is_null()) stored = loadData("_SYSTEM.e", {.form = FileForm::legacy});
    _SYSTEM->unknown =
        FieldReader(stored)("sound", _SYSTEM->sound)("music", _SYSTEM->music)("vibrate", _SYSTEM->vibrate).rest();
    saveSystem();
}

void saveSystem() {
    const Json known{{"sound", _SYSTEM->sound}, {"music", _SYSTEM->music}, {"vibrate", _SYSTEM->vibrate}};
    // Fields that `loadSystem` did not recognise are written back along with the three known ones,
    // so a save does not lose them.
    saveData("system.es", _SYSTEM->unknown.with(known), kSystemFile);
}

} // namespace vemdrel
