// The description as the page's mirror reads it: every field, texts escaped.
#include <gtest/gtest.h>

#include "platform/web/spoken_json.h"

namespace {

TEST(SpokenJson, EveryFieldWithTextsEscaped) {
    platform::SpokenScreen screen;
    screen.screen = "board";
    screen.news = "Say \"hi\"\\ now\n\x01 ♫";
    screen.card = {{{"Score card", ""}, {"Column 1 (x1)", ""}}, {{"Ones", ""}, {"empty", "Ones, column 1, empty"}}};
    screen.activeRow = 1;
    screen.activeColumn = 1;
    screen.controls = {{"Die 1 (1)", "1", '1', true, true}, {"ROLL (R or Space)", "R Space", 'R', false, false}};
    EXPECT_EQ(web::spokenJson(screen),
              R"j({"screen":"board","news":"Say \"hi\"\\ now\n\u0001 ♫","question":"",)j"
              R"j("card":[[{"text":"Score card","label":""},{"text":"Column 1 (x1)","label":""}],)j"
              R"j([{"text":"Ones","label":""},{"text":"empty","label":"Ones, column 1, empty"}]],)j"
              R"j("activeRow":1,"activeColumn":1,"totals":"",)j"
              R"j("controls":[{"name":"Die 1 (1)","shortcuts":"1","key":"1","toggle":true,"pressed":true,"enabled":true},)j"
              R"j({"name":"ROLL (R or Space)","shortcuts":"R Space","key":"R","toggle":false,"pressed":false,"enabled":true}],)j"
              R"j("text":"","title":"","keys":"","nameLabel":"","nameField":""})j");
}

}  // namespace
