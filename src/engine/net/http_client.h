#pragma once
// HTTP requests that never block the frame: libcurl's multi interface,
// polled once per frame by the engine. Game code starts a request, keeps the
// returned handle and waits for it in a timed sequence:
//     auto reply = http.get(url, 10.0);
//     co_await wait_for(reply);
//     if (!reply->failed()) use(reply->body());
//
// Safety: only http and https; TLS certificates are verified; redirects are
// not followed; connect and total time-outs; replies above a size cap fail.
#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/coroutine.h"
#include "wire/percent_encoding.h"  // url_encode for query values

namespace nal {

class HttpReply {
  public:
    // The request has ended, successfully or not.
    bool done() const { return done_; }
    // Ended without a 2xx answer (no connection, time-out, refused scheme,
    // reply too large, an HTTP error status, a redirect).
    bool failed() const { return done_ && !ok_; }
    bool succeeded() const { return done_ && ok_; }
    long status() const { return status_; }  // 0 when no answer came
    const std::string& body() const { return body_; }
    const std::string& error() const { return error_; }

  private:
    friend class HttpClient;
    bool done_ = false;
    bool ok_ = false;
    long status_ = 0;
    std::string body_;
    std::string error_;
};

using HttpReplyHandle = std::shared_ptr<const HttpReply>;

struct HttpOptions {
    double connect_timeout_seconds = 5.0;
    // The game's largest reply (statistics of 116 levels) is about 17 KB; a
    // reply is parsed within a frame, so the cap keeps that frame short.
    std::size_t max_reply_bytes = 512 * 1024;
    std::string user_agent = "nal";
};

class HttpClient {
  public:
    explicit HttpClient(HttpOptions options = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // GET url; the whole request may take at most timeout_seconds.
    HttpReplyHandle get(const std::string& url, double timeout_seconds);
    // POST url with an empty multipart form as its body.
    HttpReplyHandle post_empty_form(const std::string& url, double timeout_seconds);

    // Moves transfers along and completes finished ones; never blocks.
    void poll();
    std::size_t in_flight() const;

    // The base address of the web service the game talks to (scheme, host
    // and any path prefix), "" for none. Trailing slashes are dropped so
    // that endpoint paths join cleanly.
    const std::string& service_url() const { return service_url_; }
    void set_service_url(std::string url);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string service_url_;
};

// Waits (in a timed sequence) until the request has ended.
inline auto wait_for(HttpReplyHandle reply) {
    return wait_until([reply] { return !reply || reply->done(); });
}

}  // namespace nal
