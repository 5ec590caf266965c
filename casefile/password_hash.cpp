/*
 * Turns a password into a salted PBKDF2-HMAC-SHA256 text and checks typed text against what is
 * stored. FormOfStoredPassword sorts the stored value first, and NeedsRehash and PasswordMatches
 * branch on its answer. HashPassword and PasswordMatches share Digest, so both sides treat the
 * typed text alike.
 */
#include "password_hash.h"

#include <QByteArray>
#include <QStringList>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

constexpr int DigestBytes = 32;

struct HashedValue {
    int iterations = 0;
    QByteArray salt;
    QByteArray digest;
};

std::optional<HashedValue> ReadHashed(const QString &stored)
{
    // The marker ends in "$" itself, so what follows it splits into iteration count, salt and
    // digest. Base64 has no "$", so the split cannot cut through either of the last two.
    const QStringList parts = stored.mid(PasswordHash::Marker.size()).split(u'$');
    if (parts.size() != 3)
        return std::nullopt;
    bool isNumber = false;
    const int iterations = parts[0].toInt(&isNumber);
    // The upper bound also keeps a damaged count from tying up the program in a very long
    // derivation.
    if (!isNumber || iterations < 1 || iterations > PasswordHash::MostIterations)
        return std::nullopt;
    const auto salt = QByteArray::fromBase64Encoding(parts[1].toLatin1(),
                                                     QByteArray::AbortOnBase64DecodingErrors);
    const auto digest = QByteArray::fromBase64Encoding(parts[2].toLatin1(),
                                                       QByteArray::AbortOnBase64DecodingErrors);
    // The digest length must be exact, because PasswordMatches compares DigestBytes bytes of it
    // without looking at its size again.
    if (!salt || !digest || salt.decoded.isEmpty() || digest.decoded.size() != DigestBytes)
        return std::nullopt;
    return HashedValue{iterations, salt.decoded, digest.decoded};
}

// Overwrites a copy of the typed password that is ours before its memory goes back.
void Cleanse(QString &text)
{
    if (!text.isEmpty())
        OPENSSL_cleanse(text.data(), size_t(text.size()) * sizeof(QChar));
}

void Cleanse(QByteArray &bytes)
{
    if (!bytes.isEmpty())
        OPENSSL_cleanse(bytes.data(), size_t(bytes.size()));
}

// Upper-casing comes first, so "Secret" and "SECRET" give the same digest. An empty array means
// that the derivation failed, and both callers check for it.
QByteArray Digest(const QString &typed, const QByteArray &salt, int iterations)
{
    QString upper = typed.toUpper();
    QByteArray text = upper.toUtf8();
    Cleanse(upper);
    QByteArray digest(DigestBytes, '\0');
    const bool done =
        PKCS5_PBKDF2_HMAC(text.constData(), int(text.size()),
                          reinterpret_cast<const unsigned char *>(salt.constData()),
                          int(salt.size()), iterations, EVP_sha256(), int(digest.size()),
                          reinterpret_cast<unsigned char *>(digest.data())) == 1;
    Cleanse(text);
    return done ? digest : QByteArray();
}

bool ClearMatches(const QString &typed, const QString &stored)
{
    // Ignores letter case just as Digest does, so a clear password goes on accepting the same
    // spellings once it is hashed.
    QString upperTyped = typed.toUpper();
    QString upperStored = stored.toUpper();
    const bool same = upperTyped == upperStored;
    Cleanse(upperTyped);
    Cleanse(upperStored);
    return same;
}

} // namespace

StoredPasswordForm FormOfStoredPassword(const QString &stored)
{
    if (stored.isEmpty())
        return StoredPasswordForm::None;
    // Any other text without the marker counts as a password in the clear.
    if (!stored.startsWith(PasswordHash::Marker))
        return StoredPasswordForm::Clear;
    return ReadHashed(stored) ? StoredPasswordForm::Hashed : StoredPasswordForm::Damaged;
}

bool NeedsRehash(const QString &stored)
{
    switch (FormOfStoredPassword(stored)) {
    case StoredPasswordForm::Clear:
        return true;
    case StoredPasswordForm::Hashed:
        // The Hashed form means that ReadHashed has succeeded on this text, so the result can be
        // dereferenced. A count of 100000 is below 600000 and asks for a new hash; 600000 or more
        // is kept.
        return ReadHashed(stored)->iterations < PasswordHash::Iterations;
    case StoredPasswordForm::None:
    case StoredPasswordForm::Damaged:
        return false;
    }
    return false;
}

std::optional<QString> HashPassword(const QString &typed)
{
    // A new salt each time makes two hashes of the same password differ.
    QByteArray salt(PasswordHash::SaltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(salt.data()), int(salt.size())) != 1)
        return std::nullopt;
    const QByteArray digest = Digest(typed, salt, PasswordHash::Iterations);
    if (digest.isEmpty())
        return std::nullopt;
    // The count is written into the value, so raising Iterations later leaves older values
    // checkable.
    return PasswordHash::Marker + QString::number(PasswordHash::Iterations) + u'$' +
           QString::fromLatin1(salt.toBase64()) + u'$' + QString::fromLatin1(digest.toBase64());
}

bool PasswordMatches(const QString &typed, const QString &stored)
{
    switch (FormOfStoredPassword(stored)) {
    case StoredPasswordForm::None:
        return typed.isEmpty();
    case StoredPasswordForm::Clear:
        return ClearMatches(typed, stored);
    case StoredPasswordForm::Hashed: {
        const HashedValue value = *ReadHashed(stored);
        // Uses the salt and count of the stored value, not today's, or older hashes would stop
        // matching.
        const QByteArray digest = Digest(typed, value.salt, value.iterations);
        // The size test comes first because a failed Digest is empty and has no bytes to compare.
        // CRYPTO_memcmp takes the same time wherever the digests differ.
        return digest.size() == DigestBytes &&
               CRYPTO_memcmp(digest.constData(), value.digest.constData(), DigestBytes) == 0;
    }
    case StoredPasswordForm::Damaged:
        return false;
    }
    return false;
}
