#pragma once

// Everything TevoKit exports.
#include "TevoKit/Sources/HTTP/HTTP.hpp"
#include "TevoKit/Sources/HTTP/HTTPBody.hpp"
#include "TevoKit/Sources/HTTP/HTTPError.hpp"
#include "TevoKit/Sources/HTTP/HTTPHeader.hpp"
#include "TevoKit/Sources/HTTP/HTTPInputStream.hpp"
#include "TevoKit/Sources/HTTP/HTTPMethod.hpp"
#include "TevoKit/Sources/HTTP/HTTPMimeType.hpp"
#include "TevoKit/Sources/HTTP/HTTPParameter.hpp"
#include "TevoKit/Sources/HTTP/HTTPRequest.hpp"
#include "TevoKit/Sources/HTTP/HTTPResponse.hpp"
#include "TevoKit/Sources/HTTP/Multipart/Multipart.hpp"
#include "TevoKit/Sources/HTTP/Multipart/MultipartBuilder.hpp"
#include "TevoKit/Sources/HTTP/Multipart/MultipartError.hpp"
#include "TevoKit/Sources/HTTP/URLSessionHTTP.hpp"
#include "TevoKit/Sources/LibraryVersion.hpp"
