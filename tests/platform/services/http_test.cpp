#include "platform/services/curl_http.h"
#include "platform/services/fake_http.h"
#include "platform/services/json.h"
#include "platform/services/url.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <thread>

using namespace platform;

namespace {

// A real server on a free local port, for the libcurl form.
class LocalServer {
public:
    LocalServer() {
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Answer", "42");
            res.set_content("hi", "text/plain");
        });
        server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.body + "|" + (req.has_header("Content-Type") ? req.get_header_value("Content-Type") : "none") +
                                "|" + req.get_header_value("X-Token"),
                            "text/plain");
        });
        server_.Get("/login", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Set-Cookie", "session=abc; Path=/");
            res.set_content("ok", "text/plain");
        });
        server_.Get("/me", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Cookie"), "text/plain");
        });
        server_.Get("/jump", [](const httplib::Request&, httplib::Response& res) {
            res.status = 302;
            res.set_header("Location", "/hello");
        });
        server_.Get("/loop", [](const httplib::Request&, httplib::Response& res) {
            res.status = 302;
            res.set_header("Location", "/loop");
        });
        server_.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(600));
            res.set_content("late", "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalServer() {
        server_.stop();
        thread_.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

HttpRequest get(std::string url, std::shared_ptr<CookieJar> jar = nullptr) {
    HttpRequest r;
    r.url = std::move(url);
    r.cookies = std::move(jar);
    return r;
}

}  // namespace

TEST(CurlHttp, AnswersWithStatusHeadersAndBody) {
    LocalServer server;
    CurlHttp http;
    auto res = http.request(get(server.url("/hello")));
    ASSERT_TRUE(res.answered()) << res.errorText;
    EXPECT_EQ(res.status, 200);
    EXPECT_EQ(res.reason, "OK");
    EXPECT_EQ(res.protocol, "HTTP/1.1");
    EXPECT_EQ(res.header("x-answer"), "42");
    EXPECT_EQ(res.body, "hi");
}

TEST(CurlHttp, PostsTheBodyAsGivenWithoutAddingAContentType) {
    LocalServer server;
    CurlHttp http;
    HttpRequest req;
    req.method = "POST";
    req.url = server.url("/echo");
    req.body = "{appName:vantorels;platform:ios;}";
    req.headers = {{"X-Token", "t1"}};
    auto res = http.request(req);
    EXPECT_EQ(res.body, "{appName:vantorels;platform:ios;}|none|t1");
}

TEST(CurlHttp, OneJarCarriesCookiesBetweenRequestsAndAnotherJarDoesNot) {
    LocalServer server;
    CurlHttp http;
    auto jar = std::make_shared<CookieJar>(), other = std::make_shared<CookieJar>();
    http.request(get(server.url("/login"), jar));
    EXPECT_EQ(http.request(get(server.url("/me"), jar)).body, "session=abc");
    EXPECT_EQ(http.request(get(server.url("/me"), other)).body, "");
    EXPECT_EQ(http.request(get(server.url("/me"))).body, "");
}

TEST(CurlHttp, RedirectsAreFollowedOnlyWhenAsked) {
    LocalServer server;
    CurlHttp http;
    auto manual = get(server.url("/jump"));
    manual.followRedirects = false;
    auto first = http.request(manual);
    EXPECT_EQ(first.status, 302);
    EXPECT_EQ(first.header("Location"), "/hello");

    auto followed = http.request(get(server.url("/jump")));
    EXPECT_EQ(followed.status, 200);
    EXPECT_EQ(followed.body, "hi");
    EXPECT_EQ(followed.url, server.url("/hello"));

    auto loop = http.request(get(server.url("/loop")));
    EXPECT_EQ(loop.error, HttpError::TooManyRedirects);
}

TEST(CurlHttp, TimeoutAndRefusedConnectionAreErrorsNotAnswers) {
    LocalServer server;
    CurlHttp http;
    auto slow = get(server.url("/slow"));
    slow.timeoutMs = 100;
    auto late = http.request(slow);
    EXPECT_EQ(late.error, HttpError::Timeout);
    EXPECT_EQ(late.status, 0);

    std::string closed;
    {
        LocalServer gone;
        closed = gone.url("/hello");
    }
    EXPECT_EQ(http.request(get(closed)).error, HttpError::Connect);
}

TEST(CookieJar, KeepsCookiesOnlyWhereTheyBelong) {
    struct Case {
        const char* setAt;
        const char* setCookie;
        const char* askAt;
        const char* expected;
    };
    const Case cases[] = {
        {"http://a.example.com/x/y", "k=1", "http://a.example.com/x/z", "k=1"},
        {"http://a.example.com/x/y", "k=1", "http://a.example.com/other", ""},   // default path is /x
        {"http://a.example.com/x/y", "k=1", "http://b.example.com/x/z", ""},     // host only
        {"http://a.example.com/", "k=1; Domain=example.com", "http://b.example.com/", "k=1"},
        {"http://a.example.com/", "k=1; Domain=evil.org", "http://evil.org/", ""},  // not its domain
        {"http://a.example.com/", "k=1; Secure", "http://a.example.com/", ""},
        {"http://a.example.com/", "k=1; Secure", "https://a.example.com/", "k=1"},
        {"http://a.example.com/", "k=1; Max-Age=0", "http://a.example.com/", ""},
        {"http://a.example.com/", "k=1; Expires=Wed, 21 Oct 2015 07:28:00 GMT", "http://a.example.com/", ""},
        {"http://a.example.com/", "k=1; Path=/app", "http://a.example.com/application", ""},
        {"http://a.example.com/", "k=1; Path=/app", "http://a.example.com/app/page", "k=1"},
    };
    for (const auto& c : cases) {
        CookieJar jar;
        jar.take(c.setAt, {{"Set-Cookie", c.setCookie}});
        EXPECT_EQ(jar.headerFor(c.askAt), c.expected) << c.setCookie << " asked at " << c.askAt;
    }
}

TEST(CookieJar, ALaterCookieReplacesAndAnExpiredOneRemoves) {
    CookieJar jar;
    jar.take("http://h.com/", {{"Set-Cookie", "a=1"}, {"Set-Cookie", "b=2"}});
    jar.take("http://h.com/", {{"set-cookie", "a=3"}});
    EXPECT_EQ(jar.headerFor("http://h.com/"), "b=2; a=3");
    jar.take("http://h.com/", {{"Set-Cookie", "b=; Max-Age=-1"}});
    EXPECT_EQ(jar.headerFor("http://h.com/"), "a=3");
}

TEST(Url, RedirectLocationsResolveAgainstTheAnsweringUrl) {
    struct Case {
        const char* base;
        const char* location;
        const char* expected;
    };
    const Case cases[] = {
        {"http://h.com/a/b?q=1", "/c", "http://h.com/c"},
        {"http://h.com/a/b", "c?x=2", "http://h.com/a/c?x=2"},
        {"http://h.com/a/b", "../../../c", "http://h.com/c"},
        {"https://h.com:8443/a", "//other.org/p", "https://other.org/p"},
        {"http://h.com/a", "https://x.org", "https://x.org/"},
    };
    for (const auto& c : cases) EXPECT_EQ(resolveUrl(c.base, c.location).value_or("none"), c.expected) << c.location;
    EXPECT_FALSE(resolveUrl("http://h.com/", "file:///etc/passwd"));
    EXPECT_FALSE(parseUrl("ftp://h.com/"));
    EXPECT_FALSE(parseUrl("http://h.com:99999/"));
}

TEST(FakeHttp, AnswersFromItsTableWithCookiesAndRedirectsLikeTheRealOne) {
    FakeHttp http;
    http.answer("POST", "http://srv/verify", 200, R"({"resultCode":1})", {{"Set-Cookie", "s=9"}});
    http.answer("GET", "http://srv/old*", 302, "", {{"Location", "/new"}});
    http.answer("GET", "http://srv/new", 200, "moved");
    http.fail("GET", "http://srv/down", HttpError::Timeout);
    auto jar = std::make_shared<CookieJar>();

    HttpRequest post;
    post.method = "POST";
    post.url = "http://srv/verify";
    post.cookies = jar;
    auto reply = parseJson(http.request(post).body);
    ASSERT_TRUE(reply);
    EXPECT_EQ(jsonInt(*reply, "resultCode"), 1);
    EXPECT_EQ(http.request(get("http://srv/old/page", jar)).body, "moved");
    EXPECT_EQ(http.request(get("http://srv/down")).error, HttpError::Timeout);
    EXPECT_EQ(http.request(get("http://srv/nothing")).error, HttpError::Connect);

    auto sent = http.requests();
    ASSERT_GE(sent.size(), 3u);
    EXPECT_EQ(sent[1].url, "http://srv/old/page");
    EXPECT_EQ(sent[1].headers.back(), (std::pair<std::string, std::string>{"Cookie", "s=9"}));
}

TEST(FakeHttp, ARedirectToAnotherHostDropsTheCredentials) {
    FakeHttp http;
    http.answer("GET", "http://srv/a", 302, "", {{"Location", "/b"}});
    http.answer("GET", "http://srv/b", 302, "", {{"Location", "http://other.org/c"}});
    http.answer("GET", "http://other.org/c", 200, "end");
    auto req = get("http://srv/a");
    req.headers = {{"Authorization", "Bearer t"}, {"X-App", "v"}};
    EXPECT_EQ(http.request(req).body, "end");
    auto sent = http.requests();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[1].headers, req.headers);
    EXPECT_EQ(sent[2].headers, (HttpHeaders{{"X-App", "v"}}));
}

TEST(Url, AHostWithSpacesColonsOrControlsIsNoAddress) {
    for (const char* bad : {"http://api.Location: http://api.example.com/next", "http://a b.example.com/",
                            "https://srv\r\nX: y/", "http://[::1/", "http://a:b:c/"})
        EXPECT_FALSE(parseUrl(bad)) << bad;
    EXPECT_FALSE(resolveUrl("http://srv/a", "http://api.Location: http://x/next"));
    for (const char* good : {"http://127.0.0.1:8080/x", "https://api.example.com/p?q=1", "http://[::1]/",
                             "http://user@srv.test/"})
        EXPECT_TRUE(parseUrl(good)) << good;
}

TEST(FakeHttp, CredentialsFollowNoRedirectToAnotherSchemeOrPort) {
    for (const char* next : {"http://srv/b", "https://srv:8443/b"}) {
        SCOPED_TRACE(next);
        FakeHttp http;
        http.answer("GET", "https://srv/a", 302, "", {{"Location", next}});
        http.answer("GET", next, 200, "end");
        auto req = get("https://srv/a");
        req.headers = {{"Authorization", "Bearer t"}, {"X-App", "v"}};
        EXPECT_EQ(http.request(req).body, "end");
        auto sent = http.requests();
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[1].headers, (HttpHeaders{{"X-App", "v"}}));
    }
}

// The header callback's reading of an answer's head, line by line as libcurl hands it.
TEST(CurlHttp, HeaderLinesGiveCleanFieldsAndTheLastStatusLinesReason) {
    HttpResponse res;
    for (const char* line : {"HTTP/1.1 100 Continue\r\n", "HTTP/1.1 200\r\n", "X-Padded: \t value \t\r\n",
                             "Set-Cookie: a=1\rInjected: yes\r\n", "no colon here\r\n", "Empty:\r\n"})
        takeHeaderLine(res, line);
    EXPECT_EQ(res.protocol, "HTTP/1.1");
    EXPECT_EQ(res.reason, "") << "not the reason of the 100 before it";
    EXPECT_EQ(res.headers, (HttpHeaders{{"X-Padded", "value"}, {"Set-Cookie", "a=1 Injected: yes"}, {"Empty", ""}}));
}

TEST(Json, ReadsRepliesWithoutThrowing) {
    EXPECT_FALSE(parseJson("{resultCode:1"));
    auto v = parseJson(R"({"resultCode":"1","type":3,"big":99999999999})");
    ASSERT_TRUE(v);
    EXPECT_EQ(jsonInt(*v, "resultCode", -1), -1);  // a text is not an int
    EXPECT_EQ(jsonInt(*v, "type"), 3);
    EXPECT_EQ(jsonInt(*v, "big", -1), -1);
    EXPECT_EQ(jsonText(*v, "resultCode"), "1");
    EXPECT_EQ(jsonInt(nlohmann::json::array(), "type", 7), 7);
}
