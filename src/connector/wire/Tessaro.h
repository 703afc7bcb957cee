#pragma once

#include "connector/json/TypeTransitionConverter.h"
#include "connector/messages/RequestEnvelope.h"
#include "connector/messages/ServerError.h"
#include "connector/wire/RawRequest.h"
#include "connector/wire/SerializedRequest.h"

namespace TessaroConnector {

/// Turns requests into the bytes that go to the backend, and the backend's bytes into answers.
class Tessaro {
public:
    Tessaro() = delete;

    /// Replaces an earlier variable of the same key.
    static void AddGlobalTrackVar(GlobalTrackVar variable);

    /// Adds the global tracking variables to the request and takes its JSON.
    [[nodiscard]] static RawRequest SerializeRequest(RequestEnvelope& request);

    /// Writes "ticket" and "timestamp".
    static void SignRequest(RawRequest& request);

    /// Compresses and encrypts, with a fresh initialisation vector.
    [[nodiscard]] static SerializedRequest SerializeRequest(const RawRequest& request, const QByteArray& key);

    /// The UTF-8 text in an answer's body. Throws `Codec::CodecError`.
    [[nodiscard]] static std::string DeserializeResponseToString(const QByteArray& key, const QByteArray& iv,
                                                                 const QByteArray& body);

    /// Reads an answer with the type substitutions and the list rule. Never null; throws `JsonError`.
    template <class T>
    [[nodiscard]] static std::shared_ptr<T> DeserializeResponse(std::string_view text)
    {
        auto answer = FromJson<std::shared_ptr<T>>(text, AnswerRules());
        if (!answer)
            throw JsonError("the answer is null");
        return answer;
    }

    /// Throws `JsonError`.
    [[nodiscard]] static std::shared_ptr<const ServerError> DeserializeErrorResponse(std::string_view text);

    template <class T>
    [[nodiscard]] static QString SerializeObjectToJson(const T& object)
    {
        return QString::fromStdString(ToJson(object));
    }

    /// From now on, whatever an answer declares as a `std::shared_ptr<From>` is read as a `To`.
    template <class From, class To>
    static void AddTypeTransition()
    {
        Transitions().Add<From, To>();
    }
    [[nodiscard]] static bool HasTypeTransition(std::type_index declared);
    [[nodiscard]] static std::type_index TypeTransition(std::type_index declared);

    /// Whether every list in an answer also accepts a lone element. Off until it is set.
    [[nodiscard]] static bool AutoSingleOrArrayConverter();
    static void SetAutoSingleOrArrayConverter(bool on);

private:
    [[nodiscard]] static TypeTransitionConverter& Transitions();
    [[nodiscard]] static ReadingRules AnswerRules();
};

} // namespace TessaroConnector
