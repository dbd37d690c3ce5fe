/*
 * Builds the HTML answers for password resets: a form that asks for the new password, and a
 * one-sentence notice with a status. Both pass through Page, which puts the shared head before the
 * content and sets the protective headers.
 */
#include "server/backend/reset_page.h"

#include <fmt/core.h>

namespace server {
namespace {

// Leaves the main element open for Page to close. The first-letter rule lets notices be written in
// lower case, as refusals are.
constexpr std::string_view kHead = R"(<!doctype html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Passlane password</title>
<style>
  body { margin: 0; min-height: 100vh; display: grid; place-items: center; background: #0b1428; color: #eef2fa;
         font: 18px/1.5 system-ui, sans-serif }
  main { width: min(22em, 80vw); padding: 1em 2em 2em; border-radius: 16px; background: #172442 }
  input, button { box-sizing: border-box; width: 100%; margin-top: .6em; padding: .7em; border: 0; border-radius: 10px;
                  font: inherit }
  button { background: #ff7a2f; color: #fff; font-weight: bold }
  p::first-letter { text-transform: uppercase }
</style>
<main>
<h1>Passlane</h1>
)";

// The field must stay named "password", since the service reads it from the posted body by that
// name.
constexpr std::string_view kForm = R"(<form method="post">
<label>New password <input type="password" name="password" autocomplete="new-password" required autofocus></label>
<button>Set password</button>
</form>)";

// The policy blocks scripts and outside resources; the inline style block in the head needs its
// style exception.
HttpResponse Page(unsigned status, std::string_view content) {
    HttpResponse page =
        HttpResponse::Text(status, fmt::format("{}{}\n</main>\n", kHead, content), "text/html; charset=utf-8");
    // The page's address holds the token, so it is neither cached nor passed on.
    page.headers.insert(
        page.headers.end(),
        {{"Cache-Control", "no-store"},
         {"Referrer-Policy", "no-referrer"},
         {"Content-Security-Policy", "default-src 'none'; style-src 'unsafe-inline'; frame-ancestors 'none'"}});
    return page;
}

}  // namespace

HttpResponse ResetForm() {
    return Page(200, kForm);
}

HttpResponse ResetNotice(unsigned status, std::string_view text) {
    return Page(status, fmt::format("<p>{}.</p>", text));
}

}  // namespace server
