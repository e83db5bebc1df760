#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QRegularExpression>

#include "service/ServerConfig.h"
#include "service/TextOps.h"
#include "ui/Text.h"
#include "window/DeveloperApiWindow.h"

namespace lz {
namespace {

class DeveloperApiWindowTest : public ::testing::Test {
protected:
    DeveloperApiWindowTest() : savedHost_(ServerConfig::Instance().host) {
        ServerConfig::Instance().host = "api.example.test";
    }
    ~DeveloperApiWindowTest() override { ServerConfig::Instance().host = savedHost_; }

    std::string savedHost_;
};

TEST_F(DeveloperApiWindowTest, DesignAndPlacement) {
    DeveloperApiWindow window;
    EXPECT_EQ(window.windowTitle(), "开发者API说明");
    EXPECT_EQ(window.size(), QSize(1151, 850));
    EXPECT_EQ(window.pos(), QPoint(50, 50));
    auto* text = window.findChild<QPlainTextEdit*>(QStringLiteral("编辑框1"));
    ASSERT_EQ(text, window.TextBox());
    EXPECT_EQ(text->geometry(), QRect(0, 2, 1144, 816));
}

struct Section {
    const char* title;
    const char* method;
    bool namesMethod;  // has a "[方法名]" line
    std::vector<const char*> parameters;
    const char* success;
};

TEST_F(DeveloperApiWindowTest, EverySectionAddressesTheServerHost) {
    DeveloperApiWindow window;
    const std::string text = ui::S(window.TextBox()->toPlainText());
    EXPECT_EQ(text.find("服务器IP"), std::string::npos);

    const std::vector<Section> sections = {
        {"用户登陆", "sign", false, {"username=", "password="}, "1|token"},
        {"查询余额", "yh_gx", false, {"token="}, "1|余额|可提现余额"},
        {"获取手机号码",
         "yh_qh",
         true,
         {"id=", "operator=", "Region=", "card=", "phone=", "loop=", "token="},
         "1|获取到的手机号"},
        {"获取验证码", "yh_qm", true, {"id=", "phone=", "t=", "token="}, "1|短信内容"},
        {"发短信上传",
         "fdx_tj",
         true,
         {"id=", "phone=", "send=", "content=", "token="},
         "1|发送内容提交成功等待卡商发送短信"},
        {"加黑手机号", "yh_lh", true, {"id=", "phone=", "token="}, "1|加黑成功"},
        {"释放手机号", "yh_sf", true, {"id=", "phone=", "token="}, "1|释放成功"},
    };
    std::vector<size_t> starts;
    for (const Section& section : sections) {
        const size_t start = text.find(section.title);
        ASSERT_NE(start, std::string::npos) << section.title;
        starts.push_back(start);
    }
    ASSERT_TRUE(std::is_sorted(starts.begin(), starts.end()));
    starts.push_back(text.size());

    for (size_t i = 0; i < sections.size(); ++i) {
        const Section& section = sections[i];
        SCOPED_TRACE(section.title);
        const std::string body = text.substr(starts[i], starts[i + 1] - starts[i]);
        const std::string requestLine =
            "GET调用方法：http://api.example.test:8000/api/" + std::string(section.method) + "/";
        const size_t request = body.find(requestLine);
        ASSERT_NE(request, std::string::npos);
        const std::string line = body.substr(request, body.find('\n', request) - request);
        for (const char* parameter : section.parameters) EXPECT_TRUE(Contains(line, parameter)) << parameter;
        EXPECT_EQ(Contains(body, "[方法名]" + std::string(section.method)), section.namesMethod);
        EXPECT_EQ(Contains(body, "[传入参数]："), i > 0);
        EXPECT_TRUE(Contains(body, "[返回信息]："));
        EXPECT_TRUE(Contains(body, section.success));
    }
    const std::string first = text.substr(starts[0], starts[1] - starts[0]);
    EXPECT_TRUE(Contains(first, "接口统一编码：UTF-8"));
    EXPECT_TRUE(Contains(first, "接口调用方式： GET"));
    EXPECT_TRUE(Contains(first, "0|用户名错误，密码错误，"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("1\\|[0-9a-f]{32}\\b")).match(ui::Q(first)).hasMatch());
}

}  // namespace
}  // namespace lz
