#pragma once

#include "connector/messages/Error.h"
#include "platform/engine/Callback.h"

#include <memory>
#include <typeindex>

namespace TessaroConnector {

struct Response;

/// Gets the answer to one request or its failure; exactly one of the two is set. Not called once its owner is gone.
template <class T>
using RequestReceiver = Engine::Callback<std::shared_ptr<T>, ErrorPtr>;

/// Hears every successful answer to the request classes that it was registered for, with the request's class.
using ResponseListener = Engine::Callback<std::type_index, std::shared_ptr<Response>>;

using FuncVoid = Engine::Callback<>;

} // namespace TessaroConnector
