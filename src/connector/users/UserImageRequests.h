#pragma once

#include "connector/messages/Request.h"

namespace TessaroConnector {

/// Where to post a new profile picture, and the form fields to post with it.
struct UserImageUpload : Response {
    OptionalText uploadId;
    OptionalText url;
    List<KeyValue> postParameters;

    TESSARO_RECORD(UserImageUpload, Response, uploadId, url, postParameters)
};

struct RequestUserImageUpload : Request<UserImageUpload> {
    static constexpr APIAttribute kApi{
        .uri = "user/imageUpload",
        .description = "request upload parameters for a new user image",
    };

    TESSARO_REQUEST(RequestUserImageUpload)
};

struct RequestUserImageUploadComplete : Request<Response> {
    static constexpr APIAttribute kApi{
        .uri = "user/imageUploadComplete",
        .description = "called when the user image upload is done",
    };

    TESSARO_REQUEST(RequestUserImageUploadComplete)
};

} // namespace TessaroConnector
