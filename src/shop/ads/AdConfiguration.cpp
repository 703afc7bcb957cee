/*
 * Converts the ad configuration between the server's JSON and its types, through FromJson and
 * ToJson.
 */
#include "shop/ads/AdConfiguration.h"

namespace QORAdSupport {

using namespace TessaroConnector;

namespace {

template <class T>
QString TextOf(const T& value)
{
    return QString::fromStdString(ToJson(value));
}

} // namespace

QString AdFormatConfiguration::ToString() const
{
    return TextOf(*this);
}

QString AdConfiguration::ToString() const
{
    // A format missing from the configuration prints as "null", so its label stays in the text.
    const auto format = [](const std::optional<AdFormatConfiguration>& configuration) {
        return configuration ? configuration->ToString() : QString("null");
    };
    // The labelled lines are not JSON as a whole, so Parse cannot read them back.
    return QStringList{"testMode: " + QString(testMode ? "True" : "False"),
                       "startupNetworks: " + TextOf(startupNetworks), "banner: " + format(banner),
                       "interstitial: " + format(interstitial), "rewardedVideo: " + format(rewardedVideo)}
        .join('\n');
}

AdConfiguration AdConfiguration::Parse(const QString& json)
{
    return FromJson<AdConfiguration>(json.toStdString());
}

} // namespace QORAdSupport
