#include "app/CallService.h"

#include "net/HttpRequest.h"
#include "service/UnansweredCallText.h"
#include "ui/BlockingCall.h"

namespace lz {

std::string CallService(std::string_view method, const ServiceParams& params) {
    return CallServiceForAnswer(method, params).text;
}

ServiceAnswer CallServiceForAnswer(std::string_view method, const ServiceParams& params, int timeoutMs) {
    return ui::RunWithoutFreezing([&] {
        // Created on the thread that does the transfer: a request object never changes threads.
        HttpRequest request;
        return ServiceCallAnswer(request, method, params, timeoutMs);
    });
}

std::string CallServiceForReply(std::string_view method, const ServiceParams& params, int timeoutMs) {
    return ShownReplyText(method, CallServiceForAnswer(method, params, timeoutMs));
}

std::string CallServiceAs(std::string_view method, std::string_view user, std::string_view password,
                          const ServiceParams& params) {
    return CallServiceAsForAnswer(method, user, password, params).text;
}

ServiceAnswer CallServiceAsForAnswer(std::string_view method, std::string_view user,
                                     std::string_view password, const ServiceParams& params) {
    return ui::RunWithoutFreezing([&] {
        HttpRequest request;
        return ServiceCallAsAnswer(request, method, user, password, params);
    });
}

std::string CallServiceAsForReply(std::string_view method, std::string_view user, std::string_view password,
                                  const ServiceParams& params) {
    return ShownReplyText(method, CallServiceAsForAnswer(method, user, password, params));
}

}  // namespace lz
