/*
 * Checks the tokens that come with requests and enciphers text for the game, both from one shared
 * secret. A token is three Base64url parts joined by dots: subjectOf() signs the first two again,
 * compares the result with the third, and then reads the claims. encipher() takes another way,
 * with a key made from the MD5 of the secret. A token that fails a check ends in an unauthorized
 * refusal.
 */
#include "server/secret.hpp"

#include "server/message.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <array>

namespace vemdrel::server {
namespace {

const unsigned char* bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* writable(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string base64(std::string_view data) {
    // Four characters for each full group of three bytes, four more for a remainder, and one for
    // the NUL that EVP_EncodeBlock writes. Five bytes give 5 / 3 * 4 + 5 = 9, of which 8 are text.
    std::string text(data.size() / 3 * 4 + 5, '\0');
    text.resize(EVP_EncodeBlock(writable(text), bytes(data), static_cast<int>(data.size())));
    return text;
}

std::string base64Url(std::string_view data) {
    std::string text = base64(data);
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    std::erase(text, '=');
    return text;
}

/// Empty when the text is not Base64url.
std::string fromBase64Url(std::string text) {
    const int padding = static_cast<int>((4 - text.size() % 4) % 4);
    std::ranges::replace(text, '-', '+');
    std::ranges::replace(text, '_', '/');
    text.append(padding, '=');
    std::string data(text.size(), '\0');
    // EVP_DecodeBlock counts the padding as zero bytes, so it is taken off again: 6 characters get
    // 2 of padding, decode to 6 bytes and leave 4. Its -1 for bad input ends as 0, an empty text.
    data.resize(std::max(0, EVP_DecodeBlock(writable(data), bytes(text), static_cast<int>(text.size())) - padding));
    return data;
}

std::string signature(std::string_view secret, std::string_view text) {
    // An SHA-256 digest has 32 bytes, which make 43 characters once the padding is gone.
    std::string digest(32, '\0');
    HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()), bytes(text), text.size(), writable(digest),
         nullptr);
    return base64Url(digest);
}

/// A text member of a token's header or payload.
std::string claim(const std::string& part, const char* name) {
    // Parsing without exceptions gives a discarded value for bad JSON. That contains no member, so
    // it is refused below like a missing claim.
    const auto claims = nlohmann::json::parse(fromBase64Url(part), nullptr, false);
    require(claims.contains(name) && claims[name].is_string(), Status::unauthorized);
    return claims[name];
}

std::string cipherKey(std::string_view secret) {
    std::array<unsigned char, 16> digest{};
    EVP_Digest(secret.data(), secret.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    // The 32 hexadecimal characters are themselves the key, one byte each, which is the length
    // that AES-256 takes.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

} // namespace

bool isSameSecret(std::string_view a, std::string_view b) {
    // The sizes must be compared first, because CRYPTO_memcmp reads the same number of bytes from
    // both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string SyncSecret::subjectOf(const Request& request) const {
    const std::string token = request.text("auth");
    // With exactly two dots, first and last differ and the three parts below are well defined.
    require(std::ranges::count(token, '.') == 2, Status::unauthorized);
    const std::size_t first = token.find('.');
    const std::size_t last = token.rfind('.');
    // The signature comes first, so nothing that a stranger wrote is ever parsed. cpp-jwt parses first, and throws.
    require(isSameSecret(token.substr(last + 1), signature(secret, token.substr(0, last))), Status::unauthorized);
    require(claim(token.substr(0, first), "alg") == "HS256", Status::unauthorized);
    return claim(token.substr(first + 1, last - first - 1), "_id");
}

void SyncSecret::requireSubject(const Request& request, std::string_view subject) const {
    require(subjectOf(request) == subject, Status::unauthorized);
}

std::string SyncSecret::encipher(std::string_view text) const {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    const std::array<unsigned char, 16> zeroIv{};
    // Padding adds from 1 to 16 bytes, hence the extra block of room. A text of 20 bytes gives a
    // body of 16 and a tail of 16, so 32 of the 36 bytes are kept.
    std::string data(text.size() + zeroIv.size(), '\0');
    int body = 0;
    int tail = 0;
    const bool isDone =
        EVP_EncryptInit(cipher.get(), EVP_aes_256_cbc(), bytes(cipherKey(secret)), zeroIv.data()) &&
        EVP_EncryptUpdate(cipher.get(), writable(data), &body, bytes(text), static_cast<int>(text.size())) &&
        EVP_EncryptFinal(cipher.get(), writable(data) + body, &tail);
    require(isDone, Status::failed);
    data.resize(body + tail);
    return base64(data);
}

} // namespace vemdrel::server
