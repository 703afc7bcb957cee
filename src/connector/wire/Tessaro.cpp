/*
 * Carries a request from its typed form to encrypted bytes, and an answer's bytes back to text and
 * objects. A typed request first becomes a RawRequest, is then signed, and is last encoded with a
 * key. Signing must come before encoding, because encoding takes the JSON as it stands at that
 * moment. The tracking variables, the type substitutions and the list setting live in one shared
 * state: the first goes into requests, the other two shape how answers are read.
 */
#include "connector/wire/Tessaro.h"

#include "connector/codec/Crypto.h"
#include "connector/codec/Wire.h"
#include "connector/messages/Utils.h"
#include "connector/wire/Bytes.h"
#include "connector/wire/Encryption.h"
#include "connector/wire/Keys.h"
#include "platform/engine/PerRun.h"

#include <algorithm>

namespace TessaroConnector {
namespace {

struct CodecState {
    std::vector<GlobalTrackVar> globalTrackVars;
    TypeTransitionConverter transitions;
    bool singleOrArray = false;
};

Engine::PerRun<CodecState> s_state;

} // namespace

void Tessaro::AddGlobalTrackVar(GlobalTrackVar variable)
{
    // Keys stay unique, and a replaced variable keeps its position in the list.
    auto& variables = s_state->globalTrackVars;
    const auto earlier = std::ranges::find(variables, variable.Key(), &GlobalTrackVar::Key);
    if (earlier == variables.end())
        variables.push_back(std::move(variable));
    else
        *earlier = std::move(variable);
}

RawRequest Tessaro::SerializeRequest(RequestEnvelope& request)
{
    // The variables must be in the request before its JSON is taken below, or they would be
    // missing from what is sent.
    for (const GlobalTrackVar& variable : s_state->globalTrackVars)
        request.AddGlobalTrackVar(variable);
    return {request.GetAttribute(), typeid(request), JsonObject::Of(request)};
}

void Tessaro::SignRequest(RawRequest& request)
{
    // One reading of the clock serves both members, so the timestamp in the JSON is the one that
    // the ticket was made from.
    const qint64 now = Utils::GetEpochTimestamp();
    // An absent session reaches the ticket as no value, whereas an absent version becomes an empty
    // text.
    const OptionalText session = request.session();
    request.Set("ticket",
                Codec::Ticket({
                    .signingPrefix = ViewOf(Keys::SigningPrefix()),
                    .version = request.version().value_or(QString()).toStdString(),
                    .uri = request.URI().toStdString(),
                    .session = session ? std::optional(session->toStdString()) : std::nullopt,
                    .timestamp = now,
                }));
    request.Set("timestamp", QString::number(now));
}

SerializedRequest Tessaro::SerializeRequest(const RawRequest& request, const QByteArray& key)
{
    SerializedRequest serialized{
        .URI = request.URI(),
        .Description = request.Description(),
        .Persisted = request.Persisted(),
        .Body = request.Json(),
        .EncryptionKey = key,
        .EncryptionSalt = Encryption::SecuredRandom(Codec::kAesBlockSize),
    };
    // Encoded only once the struct is filled, because it reads the text and the salt from there.
    // The salt that travels with the send is therefore the one that the body was encrypted with.
    serialized.EncryptedBody =
        QByteArray::fromStdString(Codec::EncodeBody(serialized.Body, ViewOf(key), ViewOf(serialized.EncryptionSalt)));
    return serialized;
}

std::string Tessaro::DeserializeResponseToString(const QByteArray& key, const QByteArray& iv, const QByteArray& body)
{
    return Codec::DecodeBody(ViewOf(body), ViewOf(key), ViewOf(iv));
}

std::shared_ptr<const ServerError> Tessaro::DeserializeErrorResponse(std::string_view text)
{
    // AnswerRules() is not passed here, unlike in DeserializeResponse.
    return std::make_shared<ServerError>(FromJson<ServerError::ServerErrorResponse>(text));
}

bool Tessaro::HasTypeTransition(std::type_index declared)
{
    return Transitions().CanConvert(declared);
}

std::type_index Tessaro::TypeTransition(std::type_index declared)
{
    return Transitions().TargetOf(declared);
}

bool Tessaro::AutoSingleOrArrayConverter()
{
    return s_state->singleOrArray;
}

void Tessaro::SetAutoSingleOrArrayConverter(bool on)
{
    s_state->singleOrArray = on;
}

TypeTransitionConverter& Tessaro::Transitions()
{
    return s_state->transitions;
}

ReadingRules Tessaro::AnswerRules()
{
    // Hands out a pointer to the shared converter, not a copy, while the list setting is copied as
    // it is now.
    return {.singleOrArray = AutoSingleOrArrayConverter(), .transitions = &Transitions()};
}

} // namespace TessaroConnector
