// The one way in and out of every stored record, and the device settings.
#pragma once

#include "engine/service.hpp"
#include "lib/jsonFwd.hpp"
#include "platform/files.hpp"

namespace vemdrel {

enum class FileForm { plain, ciphered, legacy };

struct StoreOptions {
    Dir dir = Dir::doc;
    FileForm form = FileForm::plain;
    /// Keeps the previous good save under the name with ".bk", and reads it when the file is missing or damaged.
    bool useBackup = false;
};

/// False when the file could not be written; the old one is then still whole.
bool saveData(const std::string& name, const Json& value, const StoreOptions& options = {});
/// Null when nothing can be read. With a backup, files that are there but unreadable are first set aside under the
/// suffix ".damaged", so that the next save destroys nothing.
Json loadData(const std::string& name, const StoreOptions& options = {});

/// AES-256-CBC under the sync secret, as Base64.
std::string openssl_encode(std::string_view text);
std::optional<std::string> openssl_decode(std::string_view base64);

std::string ascii85Encode(std::string_view bytes);
std::optional<std::string> ascii85Decode(std::string_view text);

struct SystemSettings {
    bool sound = true;
    bool music = true;
    bool vibrate = true;
    UnknownFields unknown;
};

inline constinit Service<SystemSettings> _SYSTEM;

void loadSystem();
void saveSystem();

} // namespace vemdrel
