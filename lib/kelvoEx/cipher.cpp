// The two encodings of stored files: AES with Base64, and the older Ascii85.
#include "lib/frameworkSettings.hpp"
#include "lib/kelvoEx/storage.hpp"
#include "lib/kelvoEx/text.hpp"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <array>
#include <cstdint>
#include <memory>

namespace vemdrel {
namespace {

const unsigned char* bytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* bufferOf(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

/// The 32 hexadecimal characters of the secret's MD5 are themselves the 32 bytes of the key.
std::string cipherKey() {
    const std::string& secret = frameworkSettings->syncSecret;
    std::array<unsigned char, 16> digest{};
    EVP_Digest(secret.data(), secret.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    std::string key;
    // The zero padding gives two characters for every byte; without it a byte below 16 would
    // shorten the key.
    for (const unsigned char byte : digest) key += fmt::format("{:02x}", byte);
    return key;
}

// The values 0 and 1 are passed straight to OpenSSL as its decrypt and encrypt flag, so the order
// matters.
enum Direction { decipher, encipher };

// Runs AES-256 in CBC mode over the whole input, and gives nothing if any step fails, such as
// deciphering input whose length is not a multiple of 16.
std::optional<std::string> aes(std::string_view input, Direction direction) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    const std::array<unsigned char, 16> zeroIv{};
    // Padding can lengthen the text by up to one block: 16 bytes encipher to 32. The spare room is
    // cut off at the end by `body + tail`.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    const bool isDone =
        EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, bytesOf(cipherKey()), zeroIv.data(), direction) &&
        EVP_CipherUpdate(context.get(), bufferOf(output), &body, bytesOf(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(context.get(), bufferOf(output) + body, &tail);
    if (!isDone) return {};
    output.resize(body + tail);
    return output;
}

std::string base64Encode(std::string_view bytes) {
    // Four characters for every three bytes begun, and one for the zero that OpenSSL writes at the
    // end. One byte needs 5, and the resize then leaves 4.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(bufferOf(text), bytesOf(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> base64Decode(std::string text) {
    // Line breaks and spaces go first, so that the length and the closing "=" signs can be relied
    // on below.
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r' || c == ' '; });
    std::string bytes(text.size(), '\0');
    const int size = EVP_DecodeBlock(bufferOf(bytes), bytesOf(text), static_cast<int>(text.size()));
    if (size <= 0) return {};
    // OpenSSL decodes the padding as zeros.
    bytes.resize(size - text.ends_with("=") - text.ends_with("=="));
    return bytes;
}

} // namespace

// Throws if the cipher fails, whereas `openssl_decode` reports failure as an empty optional.
std::string openssl_encode(std::string_view text) { return base64Encode(aes(text, encipher).value()); }

std::optional<std::string> openssl_decode(std::string_view base64) {
    const auto bytes = base64Decode(std::string(base64));
    return bytes ? aes(*bytes, decipher) : std::nullopt;
}

// Writes each four bytes as one big-endian number in five base-85 digits, counted from "!". "Man "
// is 1298230816 and gives "9jqo^".
std::string ascii85Encode(std::string_view bytes) {
    std::string text;
    for (std::size_t at = 0; at < bytes.size(); at += 4) {
        const std::string_view group = bytes.substr(at, 4);
        std::uint32_t word = 0;
        for (std::size_t i = 0; i < 4; ++i) word = word << 8 | (i < group.size() ? bytesOf(group)[i] : 0);
        std::string digits(5, '!');
        for (int i = 4; i >= 0; --i, word /= 85) digits[i] = static_cast<char>('!' + word % 85);
        // A last group of n bytes keeps n + 1 digits. It is therefore shorter than five, and zeros
        // in it are not written as "z".
        digits.resize(group.size() + 1);
        text += digits == "!!!!!" ? "z" : digits;
    }
    return text;
}

std::optional<std::string> ascii85Decode(std::string_view text) {
    // "z" is widened before the text is cut up, so that each full group is five digits.
    const std::string digits = replaceAll(trim(text), "z", "!!!!!");
    std::string bytes;
    for (std::size_t at = 0; at < digits.size(); at += 5) {
        std::string group = digits.substr(at, 5);
        const std::size_t length = group.size() - 1;
        // A short group is filled with the highest digit, to make up for the digits cut off in
        // encoding. "9`" becomes "9`uuu", whose top byte is 77, the "M" it came from.
        group.resize(5, 'u');
        // Needs 64 bits: "uuuuu" is 4437053124, more than 32 bits hold, and must be seen to be
        // refused.
        std::uint64_t word = 0;
        for (const char digit : group) {
            if (digit < '!' || digit > 'u') return {};
            word = word * 85 + (digit - '!');
        }
        // A single leftover digit cannot hold a byte, so it fails the whole text.
        if (length == 0 || word > UINT32_MAX) return {};
        for (std::size_t i = 0; i < length; ++i) bytes += static_cast<char>(word >> (24 - 8 * i));
    }
    return bytes;
}

} // namespace vemdrel
