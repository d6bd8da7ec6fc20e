/*
 * Runs one transfer through libcurl's multi interface, which does the work that is ready and
 * returns. The constructor only sets the request up; repeated calls of Poll() carry it out. At the
 * end Poll() keeps the error text and drops the transfer, and from then on it answers true at
 * once.
 */
#include "engine/platform/HttpRequest.h"

#include <curl/curl.h>

namespace engine {

struct HttpRequest::Transfer {
    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // libcurl wants the easy handle out of the multi handle before either is cleaned up. The
    // members then go in reverse order, easy first.
    ~Transfer() { curl_multi_remove_handle(multi.get(), easy.get()); }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), &curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), &curl_easy_cleanup};
};

HttpRequest::HttpRequest(const std::string& url) : transfer_(std::make_unique<Transfer>())
{
    constexpr long kTimeoutSeconds = 10;
    // curl_easy_setopt is variadic, so the lambda must become a function pointer here. Returning
    // less than the full size would abort the transfer.
    const curl_write_callback drop = [](char*, size_t size, size_t count, void*) { return size * count; };
    CURL* easy = transfer_->easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, kTimeoutSeconds);
    // Turns a status of 400 or above into a failed transfer.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, drop);
    curl_multi_add_handle(transfer_->multi.get(), easy);
}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::Poll()
{
    if (!transfer_) {
        return true;
    }
    int count = 0;
    if (const CURLMcode status = curl_multi_perform(transfer_->multi.get(), &count); status != CURLM_OK) {
        error_ = curl_multi_strerror(status);
    } else if (count > 0) {
        return false;
    } else if (const CURLMsg* end = curl_multi_info_read(transfer_->multi.get(), &count); !end) {
        // Nothing runs and no end was reported, so the transfer never started.
        error_ = "the request was never sent";
    } else if (end->data.result != CURLE_OK) {
        error_ = curl_easy_strerror(end->data.result);
    }
    // The message belongs to the multi handle, so its result has to be read before this.
    transfer_.reset();
    return true;
}

} // namespace engine
