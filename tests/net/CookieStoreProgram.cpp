// One GET in cookie mode 2, as a program of its own: tests run it twice to see the
// per-user cookie store outlive the process. Exit code 0 when the page answered 200.
#include <iostream>

#include "net/HttpRequest.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: lanzetong_cookie_store_program URL\n";
        return 2;
    }
    lz::HttpRequest request;
    request.SetCookieMode(2);
    request.Open("GET", argv[1]);
    request.Send();
    return request.Status() == 200 ? 0 : 1;
}
