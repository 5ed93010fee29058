// The pieces a backup streams through: the JSON reader, the document
// references, the figures of a state, gzip and AES-GCM.
#include <gtest/gtest.h>
#include <zlib.h>

#include <atomic>
#include <optional>
#include <random>

#include "backup/backup_cipher.h"
#include "backup/backup_work.h"
#include "backup/byte_sink.h"
#include "backup/gzip_blocks.h"
#include "backup/gzip_stream.h"
#include "backup/hand_off_sink.h"
#include "backup/json_stream.h"
#include "backup/state_figures.h"
#include "backup/stored_refs.h"

namespace ovl::backup {
namespace {

// Every JSON text read in one piece and a byte at a time gives the same value.
Result<Json> read_bytewise(std::string_view text) {
  // Keeps the raw text of each member of the outermost object, in written order and without its
  // key. The function therefore answers an array: {"a":1,"b":2} comes back as [1,2].
  struct Collect final : JsonHandler {
    Result<void> value_begins(JsonStream&, int, JsonKind) override { return {}; }
    Result<void> key(JsonStream& stream, int depth, std::string_view) override {
      // The pointer goes into a vector that may move its strings at the next emplace_back, so one
      // capture has to be over before the next key at depth 1.
      if (depth == 1) stream.capture_next_value(&captured.emplace_back(), 1 << 20);
      return {};
    }
    Result<void> string_piece(std::string_view) override { return {}; }
    Result<void> value_ends(int, JsonKind, std::string_view) override { return {}; }
    std::vector<std::string> captured;
  } collect;
  JsonStream stream(collect);
  for (char c : text) OVL_CHECK(stream.write(std::string_view(&c, 1)));
  OVL_CHECK(stream.finish());
  // The members of a top object, captured as written, read whole again.
  if (!collect.captured.empty()) {
    Json members = Json::array();
    for (const auto& raw : collect.captured) members.push_back(OVL_TRY(read_small_json(raw)));
    return members;
  }
  // No member was captured, as with "x" or {}: the pass above has judged the text byte by byte,
  // and the value comes from reading it whole.
  return read_small_json(text);
}

// A backup quicker than one interval still tells its first and last piece,
// and only those: the page's bar must move however fast the drive is.
TEST(BackupWork, TellsTheFirstAndLastPieceOfAQuickRun) {
  StopSignal stop;
  std::vector<std::pair<uint64_t, uint64_t>> told;
  auto work = BackupWork::start(
      stop, [&](uint64_t done, uint64_t total) { told.emplace_back(done, total); });
  ASSERT_TRUE(work.ok());
  work->set_total(100);
  // Ten steps of 10 reach the total of 100. The first tells 10, the eight after it fall within one
  // interval and are held back, and the tenth tells 100.
  for (int i = 0; i < 10; i++) ASSERT_TRUE(work->advance(10).ok());
  ASSERT_TRUE(work->advance(0).ok());
  EXPECT_EQ(told, (std::vector<std::pair<uint64_t, uint64_t>>{{10, 100}, {100, 100}}));
}

TEST(JsonStream, ReadsWhatJsonParseReads) {
  const std::pair<const char*, Json> cases[] = {
      {R"({"a":1,"b":[true,false,null],"c":{"d":"e"}})",
       Json{{"a", 1}, {"b", {true, false, nullptr}}, {"c", {{"d", "e"}}}}},
      {" [ -0.5e+3 , 0 , 12E2, 1.25 ] ", Json{-500.0, 0, 1200.0, 1.25}},
      {R"("tab\t quote\" slash\/ \u00e9 \ud83e\ude7a")", Json("tab\t quote\" slash/ é 🩺")},
      // A lone surrogate shows as U+FFFD, as on the page.
      {R"(["\ud800", "x\udc00y", "\ud800\ud800\udc00"])", Json{"\uFFFD", "x\uFFFDy", "\uFFFD𐀀"}},
      {R"({"k":1,"k":2})", Json{{"k", 2}}},
      {"12345678901234567890123", Json(12345678901234567890123.0)},
      {"[[[[]]]]", Json::parse("[[[[]]]]")},
  };
  for (const auto& [text, expected] : cases) {
    auto whole = read_small_json(text);
    ASSERT_TRUE(whole) << text;
    EXPECT_EQ(*whole, expected) << text;
  }
  auto members = read_bytewise(R"({"a" : [1, "x\"y"] ,"b":{"c":-1.5e-2},"n":null})");
  ASSERT_TRUE(members);
  EXPECT_EQ(*members, (Json{Json{1, "x\"y"}, Json{{"c", -0.015}}, nullptr}));
}

// A string's escapes may be cut anywhere between two pieces.
TEST(JsonStream, ReadsAStringCutAtAnyPoint) {
  const std::string text = R"(["a\u00e9\ud83e\ude7a\n\"b\\", "\ud800x"])";
  // Each | marks the end of a string, so text that slid from one string into the next would show.
  const std::string expected = "a\u00e9\U0001FA7A\n\"b\\|\uFFFDx|";
  struct Strings final : JsonHandler {
    Result<void> value_begins(JsonStream&, int, JsonKind) override { return {}; }
    Result<void> key(JsonStream&, int, std::string_view) override { return {}; }
    Result<void> string_piece(std::string_view piece) override {
      read.append(piece);
      return {};
    }
    Result<void> value_ends(int, JsonKind kind, std::string_view) override {
      if (kind == JsonKind::kString) read += '|';
      return {};
    }
    std::string read;
  };
  for (std::size_t cut = 0; cut <= text.size(); ++cut) {
    Strings strings;
    JsonStream stream(strings);
    ASSERT_TRUE(stream.write(std::string_view(text).substr(0, cut)).ok()) << cut;
    ASSERT_TRUE(stream.write(std::string_view(text).substr(cut)).ok()) << cut;
    ASSERT_TRUE(stream.finish().ok()) << cut;
    EXPECT_EQ(strings.read, expected) << cut;
  }
}

TEST(JsonStream, RefusesWhatJsonParseRefuses) {
  // Some of these, such as tru or the unclosed string, are right as far as they go and fail only
  // because the text ends, so the end of the input has to be judged too.
  const char* refused[] = {
      "",        "{",           "{\"a\":1,}", "[1,]",  "[01]",      "[1.]",  "[-]",
      "[.5]",    "[1e]",        "tru",        "nul",   "{\"a\" 1}", "{a:1}", "\"\x01\"",
      "\"\\x\"", "\"\\u12G4\"", "{} x",       "[] []", "'a'",       "[1 2]", "{\"a\":1 \"b\":2}",
      "\"open",  "NaN",         "[+1]",
  };
  for (const char* text : refused) {
    auto read = read_small_json(text);
    EXPECT_FALSE(read) << text;
    if (!read) {
      EXPECT_EQ(read.error(), kDoesNotOpen) << text;
    }
    EXPECT_FALSE(read_bytewise(text)) << text;
  }
}

TEST(JsonStream, CapturesAValueExactlyAsWritten) {
  const std::string text = R"({"app":"Ovalune", "state" : {"x":"a\"b","y":[1, 2]} ,"docs":{}})";
  struct Capture final : JsonHandler {
    Result<void> value_begins(JsonStream&, int, JsonKind) override { return {}; }
    Result<void> key(JsonStream& stream, int depth, std::string_view key) override {
      // Asked for at the key, before the value's first byte is read. The depth keeps a deeper
      // member of the same name out.
      if (depth == 1 && key == "state") stream.capture_next_value(&state, 1000);
      return {};
    }
    Result<void> string_piece(std::string_view) override { return {}; }
    Result<void> value_ends(int, JsonKind, std::string_view) override { return {}; }
    std::string state;
  };
  for (std::size_t piece : {1u, 3u, 7u, 1000u}) {
    Capture capture;
    JsonStream stream(capture);
    for (std::size_t at = 0; at < text.size(); at += piece) {
      ASSERT_TRUE(stream.write(std::string_view(text).substr(at, piece)));
    }
    ASSERT_TRUE(stream.finish());
    EXPECT_EQ(capture.state, R"({"x":"a\"b","y":[1, 2]})") << piece;
  }
}

TEST(StoredRefs, FindsWholeValuesOnlyAndReplacesThem) {
  const std::string state =
      R"({"a":"stored:1-0a1b2c3d-x.pdf","b":["stored:1-0a1b2c3d-x.pdf","stored:2_y"],)"
      R"("c":"see \"stored:3-z.pdf\" here","d":"stored:","e":"stored:bad id","f":"xstored:4",)"
      R"("stored:5":1,"g":"stored:6.jpg"})";
  // An id named twice is listed once, and a member's key counts like a value. Passed over are a
  // reference inside a longer text, one without an id, one whose id has a space and one with a
  // letter before "stored:".
  EXPECT_EQ(stored_ids(state), (std::vector<std::string>{"1-0a1b2c3d-x.pdf", "2_y", "5", "6.jpg"}));
  // 2_y and 5 have no entry in the map, so they stay, and the text around the references keeps its
  // bytes.
  EXPECT_EQ(
      replace_stored_refs(state, {{"1-0a1b2c3d-x.pdf", "9-00000000-x.pdf"}, {"6.jpg", "n"}}),
      R"({"a":"stored:9-00000000-x.pdf","b":["stored:9-00000000-x.pdf","stored:2_y"],)"
      R"("c":"see \"stored:3-z.pdf\" here","d":"stored:","e":"stored:bad id","f":"xstored:4",)"
      R"("stored:5":1,"g":"stored:n"})");
  // The characters "stored:a do occur in the raw text, but that quote is an escaped one inside a
  // longer string. A plain search for them would find an id that is no whole value.
  EXPECT_TRUE(stored_ids(R"({"x":"\"stored:a\""})").empty());
}

TEST(StoredRefs, ARestoredNameKeepsTheFileNamePart) {
  // What comes off is digits, a hyphen, eight lowercase hex digits and a hyphen; later hyphens
  // belong to the name, so a-b-c stays whole. Otherwise the id is kept as it is. With nothing
  // after the prefix the name is empty.
  const std::pair<const char*, const char*> cases[] = {
      {"1700000000-0a1b2c3d-scan.pdf", "scan.pdf"},
      {"1-00000000-a-b-c", "a-b-c"},
      {"1700000000-0A1B2C3D-scan.pdf", "1700000000-0A1B2C3D-scan.pdf"},
      {"1700000000-0a1b2c3-scan.pdf", "1700000000-0a1b2c3-scan.pdf"},
      {"-0a1b2c3d-scan.pdf", "-0a1b2c3d-scan.pdf"},
      {"1700000000-0a1b2c3d-", ""},
      {"scan.pdf", "scan.pdf"},
  };
  for (const auto& [id, name] : cases) EXPECT_EQ(restored_name(id), name) << id;
}

TEST(StateFigures, NamesAndRecordsAsTheConfirmationCountsThem) {
  // In the first case household 1 has three records, since an array nested in a record adds none,
  // household 2 has none and 3 is no object: 3 in all. A profile that has no name or is no object
  // still takes its place as null. Profiles that are not an array give no names.
  const std::pair<const char*, std::pair<Json, uint64_t>> cases[] = {
      {R"({"profiles":[{"id":1,"name":"Ann"},{"name":"Bo \"B\""},{"id":3},7],)"
       R"("householdData":{"1":{"records":[1,{"records":[9,9]},3]},"2":{"records":[]},"3":5}})",
       {Json{"Ann", "Bo \"B\"", nullptr, nullptr}, 3}},
      // A later member of the same name counts, as JSON.parse has it.
      {R"({"profiles":[{"name":"Old"}],"profiles":[{"name":"New","name":12}],)"
       R"("householdData":{"1":{"records":[1,2],"records":[1]}}})",
       {Json{12}, 1}},
      {R"({"householdData":[{"records":[{},{}]}],"profiles":{"name":"x"}})", {Json::array(), 2}},
      {R"({})", {Json::array(), 0}},
  };
  for (const auto& [state, expected] : cases) {
    auto figures = read_state_figures(state);
    ASSERT_TRUE(figures) << state;
    EXPECT_TRUE(figures->is_object);
    EXPECT_EQ(figures->name_values(), expected.first) << state;
    EXPECT_EQ(figures->records, expected.second) << state;
  }
  EXPECT_FALSE(read_state_figures("[]")->is_object);
  EXPECT_FALSE(read_state_figures("{\"profiles\":"));
}

struct Collected final : ByteSink {
  Result<void> write(std::string_view bytes) override {
    text.append(bytes);
    return {};
  }
  std::string text;
};

std::string random_text(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string text(size, '\0');
  // The literal has 25 characters, to match the % 25. Using the engine's numbers directly gives
  // the same text for a seed with any standard library, which a distribution would not promise.
  for (auto& c : text) c = static_cast<char>("abcdefghij{}\":,0123456789"[random() % 25]);
  return text;
}

// gzip then AES-GCM, as a backup's body is made.
std::string seal(const BackupKey& key, const std::string& iv, std::string_view plain) {
  Collected body;
  auto cipher = GcmEncryptSink::start(key, iv, body);
  auto gzip = GzipSink::start(**cipher);
  for (std::size_t at = 0; at < plain.size(); at += 100000) {
    EXPECT_TRUE((*gzip)->write(plain.substr(at, 100000)));
  }
  // gzip finishes first, because its last bytes still have to pass through the cipher. The
  // cipher's finish then closes the body with the tag that unseal cuts off.
  EXPECT_TRUE((*gzip)->finish());
  EXPECT_TRUE((*cipher)->finish());
  return body.text;
}

// AES-GCM then gunzip, a few bytes at a time: the plain text, or the failure.
Result<std::string> unseal(const BackupKey& key, const std::string& iv, std::string_view body,
                           std::size_t piece = 4093) {
  Collected plain;
  auto gunzip = OVL_TRY(GunzipSink::start(plain));
  auto decrypt = OVL_TRY(GcmDecryptSink::start(key, iv, *gunzip));
  // The last kTagBytes of the body are the tag, not cipher text. A shorter body would make the
  // subtraction wrap around.
  const auto cipher_text = body.substr(0, body.size() - kTagBytes);
  for (std::size_t at = 0; at < cipher_text.size(); at += piece) {
    OVL_CHECK(decrypt->write(cipher_text.substr(at, piece)));
  }
  // The tag covers the whole cipher text, so it comes after the last write. The plain text is
  // returned only once tag and gzip stream are both accepted.
  if (!decrypt->finish(body.substr(body.size() - kTagBytes))) return fail(kDoesNotOpen);
  OVL_CHECK(gunzip->finish());
  return plain.text;
}

TEST(BodyStages, GzipAndGcmRoundTripAndRefuseAnyChange) {
  const auto key = *BackupKey::derive("pass", std::string(16, 's'), 1000);
  const auto other = *BackupKey::derive("Pass", std::string(16, 's'), 1000);
  const std::string iv(12, 'i');
  const std::string plain = random_text(3'000'000, 7);
  const std::string body = seal(key, iv, plain);
  EXPECT_EQ(*unseal(key, iv, body), plain);
  EXPECT_EQ(*unseal(key, iv, body, 1), plain);
  EXPECT_FALSE(unseal(other, iv, body));
  for (std::size_t at :
       {std::size_t(0), body.size() / 2, body.size() - kTagBytes - 1, body.size() - 1}) {
    std::string changed = body;
    changed[at] ^= 0x01;
    EXPECT_FALSE(unseal(key, iv, changed)) << at;
  }
  // With one byte gone, what unseal takes for the tag starts one byte early, on the last byte of
  // the cipher text.
  EXPECT_FALSE(unseal(key, iv, body.substr(0, body.size() - 1)));
}

TEST(BodyStages, GunzipTakesOneWholeStreamAndNothingAfterIt) {
  Collected gzipped;
  {
    auto gzip = GzipSink::start(gzipped);
    ASSERT_TRUE((*gzip)->write("the content"));
    ASSERT_TRUE((*gzip)->finish());
  }
  const auto gunzip = [](std::string_view bytes) -> Result<std::string> {
    Collected plain;
    auto sink = OVL_TRY(GunzipSink::start(plain));
    OVL_CHECK(sink->write(bytes));
    OVL_CHECK(sink->finish());
    return plain.text;
  };
  EXPECT_EQ(*gunzip(gzipped.text), "the content");
  EXPECT_FALSE(gunzip(gzipped.text + "x"));
  // The gzip format allows several streams in a row, but this sink takes one, so a second is
  // refused like the stray x.
  EXPECT_FALSE(gunzip(gzipped.text + gzipped.text));
  // A gzip stream ends on four bytes of checksum and four of length; this cuts off the length.
  EXPECT_FALSE(gunzip(gzipped.text.substr(0, gzipped.text.size() - 4)));
  EXPECT_FALSE(gunzip("not gzip at all"));
  EXPECT_FALSE(gunzip(""));
}

// zlib's own gzip and gunzip of a whole text, to hold the blocks against.
std::string zlib_gzip(std::string_view plain) {
  z_stream z{};
  // 31 is the largest window, 15, plus 16, which asks zlib for a gzip wrapper.
  EXPECT_EQ(deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY), Z_OK);
  // deflateBound leaves room for the worst case, so a single call with Z_FINISH can end the
  // stream. total_out then trims the string.
  std::string out(deflateBound(&z, plain.size()), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data()));
  z.avail_in = static_cast<uInt>(plain.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

// The text, when the bytes are exactly one gzip stream whose checksum and
// length zlib finds right.
std::optional<std::string> zlib_gunzip(std::string_view gzipped) {
  z_stream z{};
  if (inflateInit2(&z, 31) != Z_OK) return std::nullopt;
  std::string plain;
  char out[65536];
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gzipped.data()));
  z.avail_in = static_cast<uInt>(gzipped.size());
  int rc = Z_OK;
  // A stream cut short ends the loop with Z_BUF_ERROR, once inflate can neither read nor write
  // more, and so counts as not whole.
  while (rc == Z_OK) {
    z.next_out = reinterpret_cast<Bytef*>(out);
    z.avail_out = sizeof out;
    rc = inflate(&z, Z_NO_FLUSH);
    plain.append(out, sizeof out - z.avail_out);
  }
  const bool whole = rc == Z_STREAM_END && z.avail_in == 0;
  inflateEnd(&z);
  if (!whole) return std::nullopt;
  return plain;
}

uint32_t le32(std::string_view bytes) {
  uint32_t value = 0;
  // Goes from the highest byte down: 01 02 00 00 gives 0, 0, 2 and then 2 * 256 + 1 = 513. Without
  // the cast a negative char would fill the upper bits with ones. Needs at least four bytes.
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[i]);
  return value;
}

Result<std::string> gzip_in_blocks(std::string_view plain, GzipSink::Shape shape,
                                   std::size_t piece) {
  Collected gzipped;
  auto gzip = OVL_TRY(GzipSink::start(gzipped, shape));
  // piece must be at least 1, or the loop would not move on. An empty text makes no write at all,
  // just start and finish.
  for (std::size_t at = 0; at < plain.size(); at += piece) {
    OVL_CHECK(gzip->write(plain.substr(at, piece)));
  }
  OVL_CHECK(gzip->finish());
  return gzipped.text;
}

// Blocks deflated apart and joined make one stream that zlib reads whole,
// with the CRC and length of the whole text, whatever the threads.
TEST(GzipBlocks, JoinOneStreamThatZlibReadsWhole) {
  std::string mixed = random_text(2'000'000, 3);
  std::mt19937 random(5);
  for (std::size_t at = 0; at < mixed.size(); at += 7) mixed[at] = static_cast<char>(random());
  struct Case {
    const char* what;
    std::string plain;
    std::size_t block;
    std::size_t piece;
  };
  const Case cases[] = {
      {"empty", "", 4096, 1},
      {"one short block", random_text(3000, 1), 4096, 3000},
      {"exactly one block", random_text(4096, 2), 4096, 1000},
      {"blocks cut inside the writes", random_text(50'000, 4), 4096, 997},
      {"one write over many blocks", random_text(50'000, 6), 4096, 50'000},
      {"blocks shorter than the dictionary", std::string(20'000, 'a') + random_text(80'000, 8),
       1000, 4093},
      {"bytes of every value", mixed, 256 * 1024, 1 << 20},
  };
  for (const auto& c : cases) {
    const auto gzipped = gzip_in_blocks(c.plain, {c.block, 4}, c.piece);
    ASSERT_TRUE(gzipped) << c.what;
    // One thread and four must give the same bytes: which block gets done first must not show.
    EXPECT_EQ(*gzip_in_blocks(c.plain, {c.block, 1}, c.piece), *gzipped) << c.what;
    EXPECT_EQ(gzipped->substr(0, 10), zlib_gzip(c.plain).substr(0, 10)) << c.what;
    EXPECT_EQ(zlib_gunzip(*gzipped), c.plain) << c.what;
    const auto trailer = std::string_view(*gzipped).substr(gzipped->size() - 8);
    EXPECT_EQ(le32(trailer), crc32(0, reinterpret_cast<const Bytef*>(c.plain.data()),
                                   static_cast<uInt>(c.plain.size())))
        << c.what;
    EXPECT_EQ(le32(trailer.substr(4)), c.plain.size()) << c.what;
    // Each block but the last ends on an empty stored block: a byte-aligned 00 00 ff ff.
    const std::size_t blocks = std::max<std::size_t>(1, (c.plain.size() + c.block - 1) / c.block);
    std::size_t markers = 0;
    // The length 4 is needed because the literal starts with zero bytes. 50,000 bytes in blocks of
    // 4096 make 13 blocks, so at least 12 markers. More are allowed, since compressed data may
    // hold these four bytes by chance.
    for (auto at = gzipped->find(std::string("\0\0\xff\xff", 4)); at != std::string::npos;
         at = gzipped->find(std::string("\0\0\xff\xff", 4), at + 1)) {
      ++markers;
    }
    EXPECT_GE(markers, blocks - 1) << c.what;
  }
  // Compressible text stays about as small as zlib makes it in one run.
  const std::string text = random_text(3'000'000, 9);
  EXPECT_LT(gzip_in_blocks(text, {}, 100'000)->size(), zlib_gzip(text).size() * 101 / 100);
}

TEST(GzipBlocks, TheNextStagesFailureReachesTheWriterAndDroppingStopsEveryThread) {
  // Takes the given number of writes and refuses those after it. The count is atomic because the
  // sink's threads may be the callers.
  struct FailsAfter final : ByteSink {
    explicit FailsAfter(int pieces) : left(pieces) {}
    Result<void> write(std::string_view) override {
      if (left.fetch_sub(1) <= 0) return fail("The drive is full.");
      return {};
    }
    std::atomic<int> left;
  };
  const std::string plain = random_text(400'000, 12);
  for (int pieces : {0, 1, 5}) {
    FailsAfter next(pieces);
    auto gzip = GzipSink::start(next, {4096, 3});
    ASSERT_TRUE(gzip);
    Result<void> wrote;
    // Stops at the first refused write. Blocks are deflated on other threads, so the refusal may
    // come some writes after its cause, or not until finish, which has to report it in either
    // case.
    for (std::size_t at = 0; at < plain.size() && wrote; at += 1000) {
      wrote = (*gzip)->write(std::string_view(plain).substr(at, 1000));
    }
    const auto finished = (*gzip)->finish();
    ASSERT_FALSE(finished) << pieces;
    EXPECT_EQ(finished.error(), "The drive is full.");
    if (!wrote) {
      EXPECT_EQ(wrote.error(), "The drive is full.");
    }
  }
  // Dropped part-way (the program closing): the threads end, the rest is let go.
  Collected dropped;
  {
    auto gzip = GzipSink::start(dropped, {4096, 3});
    // There is no finish: leaving the scope destroys the sink while blocks may still be in work. A
    // thread that did not end would hang the test here.
    ASSERT_TRUE((*gzip)->write(plain));
  }
  EXPECT_LT(dropped.text.size(), plain.size());
}

// The next stage on its own thread: every piece in order, and its failure
// reaches the writer, whether it comes while writing or at the end.
TEST(HandOffSink, PassesEveryPieceInOrderAndReportsTheNextStagesFailure) {
  const std::string plain = random_text(1'000'000, 11);
  Collected collected;
  {
    HandOffSink handing(collected, 2);
    for (std::size_t at = 0; at < plain.size(); at += 997) {
      ASSERT_TRUE(handing.write(plain.substr(at, 997)));
    }
    ASSERT_TRUE(handing.finish());
    // Compared only after finish, since until then the sink's thread may still be adding to the
    // text.
    EXPECT_EQ(collected.text, plain);
  }

  struct FailsAfter final : ByteSink {
    explicit FailsAfter(std::size_t pieces) : left(pieces) {}
    Result<void> write(std::string_view) override {
      if (left == 0) return fail("The drive is full.");
      --left;
      return {};
    }
    std::size_t left;
  };
  // At most twenty writes follow, so 0 and 3 run out within them and 50 does not.
  for (std::size_t pieces : {0, 3, 50}) {
    FailsAfter next(pieces);
    HandOffSink handing(next, 2);
    bool refused = false;
    // The failure arises on the other thread, so the write that returns it may be later than the
    // one that caused it.
    for (int i = 0; i < 20 && !refused; ++i) refused = !handing.write("piece");
    const auto finished = handing.finish();
    if (pieces < 20) {
      EXPECT_TRUE(refused) << pieces;
      ASSERT_FALSE(finished) << pieces;
      EXPECT_EQ(finished.error(), "The drive is full.");
    } else {
      EXPECT_FALSE(refused);
      EXPECT_TRUE(finished);
    }
  }

  // Dropped part-way (the program closing): what waits is let go.
  Collected dropped;
  {
    HandOffSink handing(dropped);
    ASSERT_TRUE(handing.write("first"));
  }
  // Both outcomes are right: the thread may or may not have taken the piece before the sink was
  // dropped.
  EXPECT_TRUE(dropped.text.empty() || dropped.text == "first");
}

}  // namespace
}  // namespace ovl::backup
