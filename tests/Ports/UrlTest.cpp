#include "Ports/Url.h"

#include <gtest/gtest.h>

namespace tessivo {
namespace {

TEST(Url, KeepsWhatItReads) {
    for (const char* text :
         {"https://images.test/photo-1?w=1080&q=80", "http://127.0.0.1:8017", "file:///home/a%20b.jpg",
          "https://[::1]:80/a#part?x", "relative/path?q", "//host/p", "mailto:a@b.test", "?q=1", "#f",
          "/a/b:c", "https://user:word@host/"}) {
        const auto url = Url::parse(text);
        ASSERT_TRUE(url) << text;
        EXPECT_EQ(url->absoluteString(), text);
    }
}

TEST(Url, RefusesWhatIsNoAddress) {
    for (const char* text : {"", "a b", "https://x.test/\u00e9", "https://x.test/%2", "https://x.test/%zz",
                             "1http://x.test", ":x", "http://x.test:80a/", "https://x.test/<>", "a#b#c",
                             "https://x.test/[a]", "https://x.test?a=\"b\"", "https://x.test/\n"})
        EXPECT_FALSE(Url::parse(text)) << text;
}

TEST(Url, NamesTheEndOfItsPath) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://x.test/a/photo-1.jpg?w=1/2", "photo-1.jpg"},
        {"https://x.test/photo/", "photo"},
        {"https://x.test/", "/"},
        {"https://x.test//", "/"},
        {"https://x.test", ""},
        {"https://x.test/a%20b", "a b"},
        {"https://x.test/..", ".."},
        {"https://x.test/%2E%2E%2Fetc", "../etc"},
        {"photo", "photo"},
        {"?q", ""},
    };
    for (const auto& [text, name] : cases)
        EXPECT_EQ(Url::parse(text)->lastPathComponent(), name) << text;
}

TEST(Url, NamesAFileOfAnyBytesAndFindsItAgain) {
    for (const std::string path :
         {"/a", "/IMG[1].jpg", "/50% #1?.jpg", "/отпуск/😀.jpg", "/latin\xE9", "/%41"}) {
        const auto url = Url::parse(Url::ofFile(path).absoluteString());
        ASSERT_TRUE(url) << path;
        EXPECT_EQ(url->filePath(), path);
    }
    EXPECT_EQ(Url::parse("FILE://localhost/a")->filePath(), "/a");
    for (const char* text : {"file://server/a", "file:a", "/a", "https://x.test/a", "file:///a%00b"})
        EXPECT_EQ(Url::parse(text)->filePath(), std::nullopt) << text;
    EXPECT_TRUE(Url::parse("HTTPS://x.test")->isWeb());
    EXPECT_FALSE(Url::parse("ftp://x.test")->isWeb());
    EXPECT_FALSE(Url::parse("//x.test")->isWeb());
}

TEST(Url, ReplacesAndExtendsItsParts) {
    const auto url = *Url::parse("https://x.test/a?b=1#f");
    EXPECT_EQ(url.withPath("/c d/?").absoluteString(), "https://x.test/c%20d/%3F?b=1#f");
    EXPECT_EQ(url.withQuery("k=v w&l=%").absoluteString(), "https://x.test/a?k=v%20w&l=%25#f");
    EXPECT_EQ(url.appendingQueryItem("w", "166.0").absoluteString(), "https://x.test/a?b=1&w=166.0#f");
    EXPECT_EQ(url.appendingQueryItem("k", "a&b=c+d").absoluteString(),
              "https://x.test/a?b=1&k=a%26b%3Dc%2Bd#f");
    EXPECT_EQ(Url::parse("https://x.test")->appendingQueryItem("a", "b").absoluteString(),
              "https://x.test?a=b");
}

} // namespace
} // namespace tessivo
