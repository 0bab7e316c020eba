/*
 * Answers both steps of a store review on a later frame, with errors that can be set beforehand.
 */
#include "standins/LocalStoreReview.h"

namespace StandIns {
namespace {

constexpr std::string_view Service = "store_review";
constexpr const char* ReviewInfo = "local-review";

}  // namespace

void LocalStoreReview::Request(std::function<void(std::string, std::string)> done) {
    m_backstage.Calls.Write(Service, "request");
    // The error is copied now, so changing `RequestError` before the answer affects only the next
    // request.
    m_backstage.Later([done = std::move(done), error = RequestError] { done(error, error.empty() ? ReviewInfo : ""); });
}

void LocalStoreReview::Launch(const std::string& reviewInfo, std::function<void(std::string)> done) {
    m_backstage.Calls.Write(Service, "launch");
    // Only the token that a successful `Request` hands out is accepted.
    const std::string error = reviewInfo == ReviewInfo ? LaunchError : "The review was not requested";
    m_backstage.Later([done = std::move(done), error] { done(error); });
}

}  // namespace StandIns
