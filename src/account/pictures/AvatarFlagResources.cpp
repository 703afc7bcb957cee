/*
 * Turns ids, names, languages and divisions into picture paths and colours. Numeric avatar and
 * shirt ids pass through SpriteName to get a name, then through PictureOr, which swaps a picture
 * that can't be located for the default one. Divisions pass through KnownDivision first, so paths
 * and colours agree on what an unknown division means. The per-user overrides and the gradient
 * colours belong to the instance, which is why the methods that read them aren't static.
 */
#include "account/pictures/AvatarFlagResources.h"

#include "connector/users/User.h"
#include "game/rules/BoardConstants.h"
#include "platform/engine/Resources.h"

#include <QQuickItem>

namespace Vorlex {
namespace {

constexpr int kIdsPerSet = 100;
constexpr int kDivisionCount = 4;

// The hundreds of the id give the set, padded to two digits, and the rest gives a picture number
// that counts from 0. Id 2007 becomes "20_6" after the prefix, and id 7 becomes "00_6".
QString SpriteName(const QString& prefix, int id)
{
    return prefix + QString("%1_%2").arg(id / kIdsPerSet, 2, 10, QChar('0')).arg(id % kIdsPerSet - 1);
}

QString PictureOr(const QString& picture, const QString& fallback)
{
    return Engine::Resources::Get().Locate(picture) ? picture : fallback;
}

int KnownDivision(int division)
{
    return division >= 1 && division <= kDivisionCount ? division : 1;
}

// Divisions count from 1 and the list from 0. A list that is too short gives an invalid QColor
// instead of a read past its end.
QColor ColorOf(int division, const QVariantList& colors)
{
    return colors.value(KnownDivision(division) - 1).value<QColor>();
}

} // namespace

bool AvatarFlagResources::IsOverriddenUser(const TessaroConnector::User& user) const
{
    return m_avatarOverrides.contains(QString::number(user.userId));
}

QString AvatarFlagResources::GetAvatarFromUser(const TessaroConnector::User& user) const
{
    // The override is returned as it is stored, without the check for a missing picture that the
    // path through the id makes.
    if (IsOverriddenUser(user))
        return m_avatarOverrides[QString::number(user.userId)].toString();
    return GetAvatarFromId(user.avatarId);
}

QString AvatarFlagResources::GetAvatarFromId(int avatarId)
{
    return GetAvatarFromName(SpriteName("avatar_set_", avatarId));
}

QString AvatarFlagResources::GetAvatarFromName(const QString& name)
{
    return PictureOr("Art/Avatars/" + name, defaultAvatar);
}

QString AvatarFlagResources::GetTeamAvatarFromId(int avatarId)
{
    return GetTeamAvatarFromName(SpriteName("teamplay_shirt_set_", avatarId));
}

QString AvatarFlagResources::GetTeamAvatarFromName(const QString& name)
{
    return PictureOr("Art/Shirts/" + name, defaultTeamAvatar);
}

QString AvatarFlagResources::GetFlagFromLanguage(int languageId)
{
    const bool isKnown = languageId >= 0 && languageId < std::ssize(BoardConstants::kLanguages);
    return QString("Art/Flags/flag_%1").arg(isKnown ? languageId : 0);
}

QString AvatarFlagResources::GetLeagueLogo(int division)
{
    return QString("Art/Divisions/logo_%1").arg(KnownDivision(division));
}

QString AvatarFlagResources::GetLeagueTrophy(int division)
{
    return QString("Art/Divisions/trophy_%1").arg(KnownDivision(division));
}

void AvatarFlagResources::SetGradientToDivision(QQuickItem* gradient, int division) const
{
    gradient->setProperty("topColor", ColorOf(division, m_teamplayGradientTopColors));
    gradient->setProperty("bottomColor", ColorOf(division, m_teamplayGradientBotColors));
}

void AvatarFlagResources::SetColorToDivision(QQuickItem* image, int division, float alpha) const
{
    QColor color = ColorOf(division, m_teamplayGradientTopColors);
    color.setAlphaF(alpha);
    image->setProperty("color", color);
}

} // namespace Vorlex
