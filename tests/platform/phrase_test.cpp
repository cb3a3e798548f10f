// A text made from pieces keeps its template and pieces for the translation
// and reads, in English, exactly as the pieces joined would.

#include "platform/phrase.h"

#include <gtest/gtest.h>

#include "platform/message_service.h"
#include "support/table_rows.h"

namespace qb {
namespace {

// Checks filled texts from the bottom up: FillPieces on bare strings through the table of rows,
// then Phrase, which keeps the template and pieces it was filled from, then a Message built of
// phrases. In a row, %1 takes the first piece and %2 the second, wherever they stand in the
// source.
struct FillRow {
  const char* name;
  const char* source;
  std::vector<std::string> pieces;
  const char* english;
};

class FillPiecesTest : public ::testing::TestWithParam<FillRow> {};

TEST_P(FillPiecesTest, FillsEachPlaceholderOnce) {
  EXPECT_EQ(FillPieces(GetParam().source, GetParam().pieces), GetParam().english);
}

// The pieces "%2" and "end" in "%1 then %2" show that text already filled in must not be scanned
// again: replacing number by number would give "end then end". A percent sign stays when no digit
// follows it, or when its number has no piece, as %3 does with one piece.
INSTANTIATE_TEST_SUITE_P(
    Rows, FillPiecesTest,
    ::testing::Values(
        FillRow{.name = "one_piece",
                .source = "To remove %1's file",
                .pieces = {"Ann Lee"},
                .english = "To remove Ann Lee's file"},
        FillRow{.name = "pieces_in_any_order",
                .source = "%2 before %1",
                .pieces = {"a", "b"},
                .english = "b before a"},
        FillRow{.name = "a_piece_used_twice", .source = "%1 and %1", .pieces = {"x"}, .english = "x and x"},
        FillRow{.name = "a_piece_holding_a_placeholder_stays",
                .source = "%1 then %2",
                .pieces = {"%2", "end"},
                .english = "%2 then end"},
        FillRow{.name = "a_placeholder_without_its_piece_stays",
                .source = "%1 of %3",
                .pieces = {"1"},
                .english = "1 of %3"},
        FillRow{.name = "a_percent_sign_before_no_digit_stays",
                .source = "100% of %1",
                .pieces = {"it"},
                .english = "100% of it"},
        FillRow{.name = "a_percent_sign_at_the_end", .source = "%1%", .pieces = {"5"}, .english = "5%"},
        FillRow{.name = "eight_bit_pieces_kept_byte_for_byte",
                .source = "%1's diary",
                .pieces = {"Zo\xEB"},
                .english = "Zo\xEB's diary"}),
    test::RowName());

TEST(Phrase, KeepsItsTemplateAndPiecesAndReadsAsItsEnglish) {
  const Phrase p = Phrase::Fill("Step #%1:", {"3"});
  EXPECT_EQ(p.English(), "Step #3:");
  EXPECT_EQ(p.source(), "Step #%1:");
  // Stops the test on a wrong count, since indexing an empty list just below would be undefined.
  ASSERT_EQ(p.pieces().size(), 1u);
  EXPECT_TRUE(p.pieces()[0].verbatim()) << "a name or a number is never looked up";
  const std::string english = p;
  EXPECT_EQ(english, "Step #3:");
  EXPECT_EQ(p, std::string("Step #3:"));
}

TEST(Phrase, APlainTextIsItsOwnTemplate) {
  const Phrase p("&Cancel");
  EXPECT_EQ(p.source(), "&Cancel");
  EXPECT_TRUE(p.pieces().empty());
  EXPECT_FALSE(p.verbatim());
}

TEST(Phrase, PiecesThatAreTextsOfTheirOwnStayLookedUp) {
  // FillWith takes phrases where Fill takes plain strings, so each piece keeps its own mark: the
  // path is verbatim, the reason stays open to translation.
  const Phrase p = Phrase::FillWith("saved to %1: %2.", {Phrase::Verbatim("/tmp/a.txt"), "the disk is full"});
  EXPECT_EQ(p.English(), "saved to /tmp/a.txt: the disk is full.");
  EXPECT_TRUE(p.pieces()[0].verbatim());
  EXPECT_FALSE(p.pieces()[1].verbatim());
}

TEST(Phrase, AMessageMadeFromPhrasesEqualsOneTypedInEnglish) {
  const Message made =
      MakeMessage(Phrase::Fill("%1's diary is already open.", {"Ann"}), ErrorTitle(61), Icon::Information);
  // The right side is typed as plain text, whose template is the text itself, so equality must
  // rest on the English and not on the templates. "Error %1" has one space; the second one in
  // "Error  61" comes with the number's piece.
  EXPECT_EQ(made, (Message{"Ann's diary is already open.", "Error  61", Icon::Information, ButtonSet::Ok}));
  EXPECT_EQ(made.text_phrase.source(), "%1's diary is already open.");
  EXPECT_EQ(made.title_phrase.source(), "Error %1");
}

}  // namespace
}  // namespace qb
