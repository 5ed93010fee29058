/*
 * Embedded page files are looked up by request path, and HTML is prepared together with its
 * content security policy. An exact lookup takes the path as it stands, while resolving first
 * drops the query and fragment and tries the forms a page may be asked for. Preparing HTML adds
 * the script hashes to the policy and puts a fresh nonce in both body and policy where the
 * placeholder stands.
 */
#include "shell/pages/page_files.h"

#include <gtest/gtest.h>

#include "shell/pages/csp.h"
#include "shell/pages/page_hash.h"

namespace ovl {
namespace {

TEST(PageFiles, EveryEmbeddedFileIsFoundByItsOwnPathOnly) {
  const auto& table = pages::embedded_pages();
  ASSERT_FALSE(table.entries.empty());
  for (const auto& entry : table.entries) {
    // Comparing addresses proves it is this very entry, so two entries with the same path would
    // fail here.
    EXPECT_EQ(pages::find_exact(table, entry.path), &entry) << entry.path;
  }
  EXPECT_EQ(pages::find_exact(table, "/index.htm"), nullptr);
  EXPECT_EQ(pages::find_exact(table, "/INDEX.HTML"), nullptr);
}

TEST(PageFiles, PathsAndQueriesResolveAsTheShellServesThemAndUnknownOnesToNothing) {
  const auto& table = pages::embedded_pages();
  // "/index" gains its ending and "/" means the index page; "/?x=1#y" is cut down to "/" before
  // that.
  const std::pair<const char*, const char*> cases[] = {
      {"/index.html", "/index.html"}, {"/index.html?v=2", "/index.html"},
      {"/index", "/index.html"},      {"/", "/index.html"},
      {"/?x=1#y", "/index.html"},     {"/app.js?v=2.27", "/app.js"},
  };
  for (const auto& [request, found] : cases) {
    auto file = pages::resolve(table, request);
    ASSERT_TRUE(file) << request;
    EXPECT_EQ(file->path, found) << request;
  }
  // The doubled slash in "//index.html" is not folded into one, so it finds nothing.
  for (const char* unknown : {"/favicon.ico", "/nope.js", "/no/such/file.js", "//index.html"}) {
    EXPECT_FALSE(pages::resolve(table, unknown)) << unknown;
  }
  auto index = pages::resolve(table, "/index.html");
  EXPECT_EQ(index->content_type, "text/html; charset=utf-8");
  EXPECT_NE(index->body->find("<!DOCTYPE html>"), std::string::npos);
}

TEST(Policy, HashesWidenScriptSrcAndANonceOnlyWherePlaceholdersStand) {
  const std::string_view hashes[] = {"'sha256-A'", "'sha256-B'"};
  auto plain = shell::prepare_html("<style>a{}</style>", hashes);
  // Without a placeholder there is no nonce and inline styles stay allowed. The hashes follow in
  // the order given.
  EXPECT_EQ(plain.policy,
            "default-src 'self'; script-src 'self' 'wasm-unsafe-eval' 'sha256-A' 'sha256-B'; "
            "style-src 'self' 'unsafe-inline'; img-src 'self' data: blob:; "
            "media-src 'self' blob: mediastream:; font-src 'self' data:; "
            "worker-src 'self' blob:; connect-src 'self'");

  const std::string marked = "<style nonce=\"" + std::string(pages::kStyleNoncePlaceholder) + "\">";
  auto first = shell::prepare_html(marked, hashes);
  auto second = shell::prepare_html(marked, hashes);
  const auto at = first.policy.find("'nonce-");
  ASSERT_NE(at, std::string::npos);
  // The text 'nonce- with its opening quote is 7 characters, so the nonce starts at `at` + 7 and
  // runs to the closing quote.
  const std::string nonce = first.policy.substr(at + 7, first.policy.find('\'', at + 7) - at - 7);
  EXPECT_EQ(first.body, "<style nonce=\"" + nonce + "\">");
  // The input is the same both times, so only a new nonce for each call can make the policies
  // differ.
  EXPECT_NE(first.policy, second.policy);
}

}  // namespace
}  // namespace ovl
