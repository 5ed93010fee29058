/*
 * A comma-separated accept list is split into file extensions, kept without their leading dot, and
 * MIME types. Types learned later go through the same lowering, checking and removal of
 * duplicates, and an extension can be turned into a file pattern that ignores letter case.
 */
#include "shell/bridge/file_accept.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ovl::shell {
namespace {

using Names = std::vector<std::string>;

TEST(FileAccept, AddRecordsListGivesEveryExtensionAndTheKindOfPictures) {
  const FileAccept accept = read_file_accept(
      ".zip,.xml,.ccd,.txt,.pdf,.jpg,.jpeg,.png,.heic,.heif,.webp,.gif,.bmp,.tif,.tiff,image/*");
  EXPECT_EQ(accept.extensions, (Names{"zip", "xml", "ccd", "txt", "pdf", "jpg", "jpeg", "png",
                                      "heic", "heif", "webp", "gif", "bmp", "tif", "tiff"}));
  EXPECT_EQ(accept.mime_types, (Names{"image/*"}));
}

TEST(FileAccept, TokensAreTrimmedLoweredAndKeptOnce) {
  // " .PDF " and ".pdf" both become "pdf" and are kept once, in the place of the first; the empty
  // tokens at the end vanish.
  const FileAccept accept = read_file_accept(" .PDF , .pdf,Audio/* ,\t.Wav,audio/*,,");
  EXPECT_EQ(accept.extensions, (Names{"pdf", "wav"}));
  EXPECT_EQ(accept.mime_types, (Names{"audio/*"}));
}

TEST(FileAccept, WhatIsNeitherAnExtensionNorAMimeTypeIsLeftOut) {
  // A bare word, an empty half of a type, inner spaces, and pattern signs or slashes in an
  // extension each drop the token.
  for (const std::string text : {"", ",", ".", "pdf", "*/*x", "image/", "/png", ".p*f", ".a[b]",
                                 ".a/b", ". pdf", "image/p ng", "im age/png"}) {
    EXPECT_TRUE(read_file_accept(text).empty()) << "\"" << text << "\"";
  }
  EXPECT_EQ(read_file_accept("application/vnd.ms-excel").mime_types,
            (Names{"application/vnd.ms-excel"}));
  EXPECT_EQ(read_file_accept(".tar.gz").extensions, (Names{"tar.gz"}));
}

TEST(FileAccept, MimeTypesTheEngineReadAreAddedOnce) {
  FileAccept accept = read_file_accept(".pdf,image/*");
  accept.add_mime_type("IMAGE/*");
  accept.add_mime_type("application/pdf");
  accept.add_mime_type("not a type");
  EXPECT_EQ(accept.mime_types, (Names{"image/*", "application/pdf"}));
  FileAccept none;
  EXPECT_TRUE(none.empty());
  none.add_mime_type("audio/*");
  EXPECT_FALSE(none.empty());
}

TEST(FileAccept, PatternsMatchAnExtensionInAnyLetterCase) {
  // Each letter becomes a pair in brackets, while digits and dots stand as they are.
  EXPECT_EQ(any_case_pattern("pdf"), "*.[pP][dD][fF]");
  EXPECT_EQ(any_case_pattern("M4A"), "*.[mM]4[aA]");
  EXPECT_EQ(any_case_pattern("tar.gz"), "*.[tT][aA][rR].[gG][zZ]");
  EXPECT_EQ(any_case_pattern("ovlbackup"), "*.[oO][vV][lL][bB][aA][cC][kK][uU][pP]");
}

}  // namespace
}  // namespace ovl::shell
