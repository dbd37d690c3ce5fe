#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

struct HttpRequest {
    enum class Method { Get, Post };  ///< A HEAD request arrives as Get.

    Method method = Method::Get;
    std::string path;  ///< With its percent escapes decoded.
    std::string query;
    std::string body;
    std::string ifNoneMatch;
    bool acceptsGzip = false;
    std::string address;        ///< The client's IP address.
    bool confidential = false;  ///< It came over TLS or loopback.
};

struct HttpResponse {
    unsigned status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::shared_ptr<const std::string> body;

    static HttpResponse Text(unsigned status, std::string text, std::string type = "text/plain; charset=utf-8");
};

/// Sends the answer to one request. Call it once, from any thread.
using HttpResponder = std::function<void(HttpResponse)>;

/// Called on the network thread; it must not block.
using HttpHandler = std::function<void(HttpRequest, HttpResponder)>;

/// None when an escape is malformed or stands for a zero byte.
std::optional<std::string> DecodePercent(std::string_view text);

/// One field of a query or of a posted form; empty when it is missing or malformed.
std::string FormField(std::string_view form, std::string_view name);

}  // namespace server
