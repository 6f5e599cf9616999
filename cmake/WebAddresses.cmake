# The pages of Help > On The Web. Whoever distributes Quillory sets them to addresses of their own; one that
# starts with "#" is a section of the bundled user guide.

set(QUILLORY_URL_HOMEPAGE        "#about"           CACHE STRING "Address of the home page")
set(QUILLORY_URL_CONTACT         "#contact"         CACHE STRING "Address of the contact page")
set(QUILLORY_URL_SUGGEST_FEATURE "#suggest-feature" CACHE STRING "Address of the page for feature requests")
set(QUILLORY_URL_REPORT_BUG      "#report-bug"      CACHE STRING "Address of the page for bug reports")
set(QUILLORY_URL_DOWNLOADS       "#downloads"       CACHE STRING "Address of the downloads page")
