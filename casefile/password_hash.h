#pragma once

#include <QString>
#include <optional>

// The stored form of the start-up password and the one rule for checking a typed text against
// it. Passwords are stored salted and hashed, of the text in upper case; an older file may still
// hold its password in the clear, which is accepted until the password is next changed.
namespace PasswordHash {
inline const QString Marker = QStringLiteral("$pbkdf2-sha256$");
constexpr int Iterations = 600000;
// A later version may store a stronger value; one far beyond this is not a password of ours.
constexpr int MostIterations = 10000000;
constexpr int SaltBytes = 16;
} // namespace PasswordHash

enum class StoredPasswordForm { None, Clear, Hashed, Damaged };

// What the stored value is; Damaged is a hashed form that cannot be read.
StoredPasswordForm FormOfStoredPassword(const QString &stored);

// Whether a right answer should store the value again in the hashed form of today's strength.
bool NeedsRehash(const QString &stored);

// The hashed form of the password, with a fresh random salt; none when no salt could be drawn.
std::optional<QString> HashPassword(const QString &typed);

// Whether the typed text is the password the stored value holds; with none stored only the
// empty text is, and a damaged value matches nothing.
bool PasswordMatches(const QString &typed, const QString &stored);
