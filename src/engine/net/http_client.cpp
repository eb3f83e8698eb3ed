/*
 * Runs HTTP transfers on one curl multi handle, advanced only when poll() is called. A request
 * becomes a Transfer, which shares its HttpReply with the caller; curl's write callback fills the
 * body, and once curl reports the end, finish() records the outcome and frees the curl handles.
 * poll() then drops the Transfer, while the reply lives on for as long as the caller holds it.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>

#include <cmath>
#include <mutex>
#include <vector>

#include "engine/core/log.h"

namespace nal {

namespace {

void ensure_curl_initialised() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

long to_millis(double seconds) {
    // Written as a negation so that NaN lands here too. The result is 1, not 0, because curl reads
    // a zero time-out as "use the default". Fractions round up: 0.0004 s gives 1 ms.
    if (!(seconds > 0.0)) return 1;
    return static_cast<long>(std::ceil(seconds * 1000.0));
}

}  // namespace

struct HttpClient::Impl {
    // Held by unique_ptr because curl keeps raw pointers to it and to its error buffer, which must
    // stay valid when the vector grows. A null easy marks a transfer as ended.
    struct Transfer {
        CURL* easy = nullptr;
        curl_mime* form = nullptr;
        std::shared_ptr<HttpReply> reply;
        std::size_t cap = 0;
        bool too_large = false;
        char error_buffer[CURL_ERROR_SIZE] = {};
    };

    HttpOptions options;
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;

    static std::size_t on_data(char* data, std::size_t size, std::size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const std::size_t n = size * count;
        // A reply of exactly the cap passes. With a cap of 524288 and 520000 bytes held, a chunk
        // of 16384 is refused whole.
        if (t->reply->body_.size() + n > t->cap) {
            t->too_large = true;
            return 0;  // makes curl abort the transfer
        }
        t->reply->body_.append(data, n);
        return n;
    }

    std::shared_ptr<HttpReply> start(const std::string& url, double timeout, bool post) {
        auto transfer = std::make_unique<Transfer>();
        transfer->reply = std::make_shared<HttpReply>();
        transfer->cap = options.max_reply_bytes;
        CURL* easy = curl_easy_init();
        if (!easy) {
            // The reply is already done, so a caller waiting on it stops at once and reads the
            // error.
            transfer->reply->done_ = true;
            transfer->reply->error_ = "could not create a request";
            return transfer->reply;
        }
        transfer->easy = easy;
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // A redirect therefore ends as an ordinary 3xx status, which finish() turns into a
        // failure.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                         to_millis(options.connect_timeout_seconds));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, to_millis(timeout));
        // Stops early when the server announces too large a size; on_data() catches replies whose
        // size was not announced.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(options.max_reply_bytes));
        curl_easy_setopt(easy, CURLOPT_USERAGENT, options.user_agent.c_str());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::on_data);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error_buffer);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
        if (post) {
            // An empty multipart form: the content type and the closing boundary only.
            transfer->form = curl_mime_init(easy);
            curl_easy_setopt(easy, CURLOPT_MIMEPOST, transfer->form);
        }
        if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
            transfer->reply->done_ = true;
            transfer->reply->error_ = "could not start the request";
            cleanup(*transfer);
            return transfer->reply;
        }
        // Copied first, because transfer is null after the move.
        auto reply = transfer->reply;
        transfers.push_back(std::move(transfer));
        return reply;
    }

    void cleanup(Transfer& t) {
        if (t.easy) {
            // The handle leaves the multi before it is destroyed, and the form is freed only after
            // the handle that uses it. Nulling both pointers makes a repeated call harmless.
            curl_multi_remove_handle(multi, t.easy);
            curl_easy_cleanup(t.easy);
            t.easy = nullptr;
        }
        if (t.form) {
            curl_mime_free(t.form);
            t.form = nullptr;
        }
    }

    void finish(Transfer& t, CURLcode code) {
        HttpReply& r = *t.reply;
        long status = 0;
        // Must be read before cleanup() destroys the handle. It stays 0 if no response arrived.
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        r.status_ = status;
        if (code != CURLE_OK) {
            // The size limit comes first, since curl itself would only report a write error.
            // Otherwise the detailed message is preferred to the generic text for the code.
            r.error_ = t.too_large
                           ? "reply larger than the size limit"
                           : (t.error_buffer[0] ? t.error_buffer : curl_easy_strerror(code));
        } else if (status < 200 || status >= 300) {
            r.error_ = "HTTP status " + std::to_string(status);
        } else {
            r.ok_ = true;
        }
        // The page sent with a 404, for example, is not kept as a body.
        if (!r.ok_) r.body_.clear();
        r.done_ = true;
        cleanup(t);
    }

    void poll() {
        if (transfers.empty()) return;
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            // The result code is passed by value: finish() removes the handle, and msg is not
            // valid after that.
            if (t) finish(*t, msg->data.result);
        }
        // Erased after the loop, so the Transfer pointers taken from curl stay valid while
        // messages are read.
        std::erase_if(transfers,
                      [](const std::unique_ptr<Transfer>& t) { return t->easy == nullptr; });
    }
};

HttpClient::HttpClient(HttpOptions options) : impl_(std::make_unique<Impl>()) {
    ensure_curl_initialised();
    impl_->options = std::move(options);
    impl_->multi = curl_multi_init();
}

HttpClient::~HttpClient() {
    // Easy handles must leave the multi before it is cleaned up. Requests cut off here are not
    // finished, so their replies never become done.
    for (auto& t : impl_->transfers) impl_->cleanup(*t);
    curl_multi_cleanup(impl_->multi);
}

HttpReplyHandle HttpClient::get(const std::string& url, double timeout_seconds) {
    auto reply = impl_->start(url, timeout_seconds, false);
    // A request that fails immediately may already be done when the handle is returned.
    impl_->poll();  // starts the connection at once rather than next frame
    return reply;
}

HttpReplyHandle HttpClient::post_empty_form(const std::string& url, double timeout_seconds) {
    auto reply = impl_->start(url, timeout_seconds, true);
    impl_->poll();
    return reply;
}

void HttpClient::poll() {
    impl_->poll();
}

std::size_t HttpClient::in_flight() const {
    return impl_->transfers.size();
}

void HttpClient::set_service_url(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    service_url_ = std::move(url);
}

}  // namespace nal
