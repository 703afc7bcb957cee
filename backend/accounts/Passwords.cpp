/*
 * A player's password hash is kept sealed rather than digested, because `PlayerView` has to give
 * it back. A reset puts the digest of a second password beside it, and the first login with that
 * one makes it the password.
 */
#include "backend/accounts/Passwords.h"

#include "backend/core/ApiError.h"
#include "backend/core/Files.h"
#include "backend/core/Secrets.h"
#include "backend/core/World.h"

#include "connector/codec/Wire.h"

#include <fstream>

namespace Backend::Passwords {
namespace {

constexpr std::size_t kMailedPasswordBytes = 6;

} // namespace

// Clearing the digest ends a pending reset, so a password mailed earlier no longer works once
// another is set.
void Set(World& world, User& user, std::string_view hash)
{
    user.sealedPassword = Secrets::Seal(hash, world.config.sharedKey);
    user.mailedPasswordDigest.clear();
}

bool Accept(World& world, User& user, std::string_view hash)
{
    if (user.sealedPassword.empty())
        return false;
    // `Set` replaces the sealed hash here, so the comparison below then succeeds for the mailed
    // password too.
    if (Secrets::Equal(Secrets::Digest(hash), user.mailedPasswordDigest))
        Set(world, user, hash);
    return Secrets::Equal(hash, Secrets::Unseal(user.sealedPassword, world.config.sharedKey));
}

void MailNewOne(World& world, User& user)
{
    const std::string password = Secrets::NewToken(kMailedPasswordBytes);
    // The digest is taken of the hash, not of the password, because the hash is what `Accept` will
    // be given.
    user.mailedPasswordDigest = Secrets::Digest(Codec::PasswordHash(world.config.passwordPrefix, password));

    const auto directory = PrivateDirectory(world.config.dataDirectory / "mail");
    std::ofstream mail(directory / ("reset-" + std::to_string(user.id) + ".txt"));
    mail << "To: " << user.email << "\nSubject: Your new Vorlex password\n\n"
         << "Hello " << user.name << ",\n\nYou can now log in with this password: " << password << "\n\n"
         << "If you did not ask for it, do nothing. Your old password works until the new one is used.\n";
    // Flushing brings out a failed write now, before the caller saves the new digest.
    if (!mail.flush())
        throw ApiError(ApiError::kSendingEmailFailed);
}

} // namespace Backend::Passwords
