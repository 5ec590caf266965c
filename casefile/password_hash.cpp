#include "password_hash.h"

#include <QByteArray>
#include <QStringList>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

constexpr int DigestBytes = 32;
// A value from the file sets the work factor; one far beyond ours is not a password of ours.
constexpr int MostIterations = 10 * PasswordHash::Iterations;

QByteArray Digest(const QString &typed, const QByteArray &salt, int iterations)
{
    const QByteArray text = typed.toUpper().toUtf8();
    QByteArray digest(DigestBytes, '\0');
    if (PKCS5_PBKDF2_HMAC(text.constData(), int(text.size()),
                          reinterpret_cast<const unsigned char *>(salt.constData()),
                          int(salt.size()), iterations, EVP_sha256(), int(digest.size()),
                          reinterpret_cast<unsigned char *>(digest.data())) != 1)
        return {};
    return digest;
}

bool HashedMatches(const QString &typed, const QString &stored)
{
    const QStringList parts = stored.mid(PasswordHash::Marker.size()).split(u'$');
    if (parts.size() != 3)
        return false;
    bool isNumber = false;
    const int iterations = parts[0].toInt(&isNumber);
    if (!isNumber || iterations < 1 || iterations > MostIterations)
        return false;
    const auto salt = QByteArray::fromBase64Encoding(parts[1].toLatin1(),
                                                     QByteArray::AbortOnBase64DecodingErrors);
    const auto expected = QByteArray::fromBase64Encoding(parts[2].toLatin1(),
                                                         QByteArray::AbortOnBase64DecodingErrors);
    if (!salt || !expected || salt.decoded.isEmpty() || expected.decoded.size() != DigestBytes)
        return false;
    const QByteArray digest = Digest(typed, salt.decoded, iterations);
    return digest.size() == DigestBytes &&
           CRYPTO_memcmp(digest.constData(), expected.decoded.constData(), DigestBytes) == 0;
}

} // namespace

std::optional<QString> HashPassword(const QString &typed)
{
    QByteArray salt(PasswordHash::SaltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(salt.data()), int(salt.size())) != 1)
        return std::nullopt;
    const QByteArray digest = Digest(typed, salt, PasswordHash::Iterations);
    if (digest.isEmpty())
        return std::nullopt;
    return PasswordHash::Marker + QString::number(PasswordHash::Iterations) + u'$' +
           QString::fromLatin1(salt.toBase64()) + u'$' + QString::fromLatin1(digest.toBase64());
}

bool PasswordMatches(const QString &typed, const QString &stored)
{
    if (stored.isEmpty())
        return typed.isEmpty();
    if (stored.startsWith(PasswordHash::Marker))
        return HashedMatches(typed, stored);
    return typed.toUpper() == stored.toUpper();
}
