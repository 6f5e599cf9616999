// Sorts a table of the class "sortable" by the column whose heading is clicked; a second click reverses it.
(function () {
	"use strict";

	const NUMBER = /^[-+]?(\d[\d,]*\.?\d*|\.\d+)(e[-+]?\d+)?\s*%?$/i;
	const STRIPES = ["tablerow", "alternaterow"];
	const collator = new Intl.Collator(undefined, { numeric: true, sensitivity: "base" });

	// Empty cells come first, then numbers, then texts. "--" stands for no figure, and is always last.
	const EMPTY = 0, FIGURE = 1, TEXT = 2, NO_FIGURE = 3;

	function keyOf(cell) {
		const text = cell ? cell.textContent.trim() : "";
		if (NUMBER.test(text))
			return { rank: FIGURE, number: parseFloat(text.replace(/,/g, "")) };
		return { rank: text === "" ? EMPTY : text === "--" ? NO_FIGURE : TEXT, text };
	}

	function compare(a, b, direction) {
		if (a.rank === NO_FIGURE || b.rank === NO_FIGURE)
			return a.rank - b.rank;
		if (a.rank !== b.rank)
			return direction * (a.rank - b.rank);
		return direction * (a.rank === FIGURE ? a.number - b.number : collator.compare(a.text, b.text));
	}

	function sortBy(table, heading) {
		const direction = heading.getAttribute("aria-sort") === "ascending" ? -1 : 1;
		for (const cell of table.rows[0].cells)
			cell.removeAttribute("aria-sort");
		heading.setAttribute("aria-sort", direction > 0 ? "ascending" : "descending");

		const rows = Array.from(table.rows).slice(1).map((row) => ({ row, key: keyOf(row.cells[heading.cellIndex]) }));
		rows.sort((a, b) => compare(a.key, b.key, direction));
		rows.forEach(({ row }, index) => {
			row.classList.remove(...STRIPES);
			row.classList.add(STRIPES[index % 2]);
			row.parentNode.append(row);
		});
	}

	function start() {
		const style = document.createElement("style");
		style.textContent = `
			.sortable [role=columnheader] { cursor: pointer; -webkit-user-select: none; user-select: none; }
			.sortable [aria-sort]::after { margin-left: 0.3em; font-size: 0.7em; content: "\\25B2"; }
			.sortable [aria-sort=descending]::after { content: "\\25BC"; }`;
		document.head.append(style);

		for (const table of document.querySelectorAll("table.sortable")) {
			for (const heading of table.rows[0]?.cells ?? []) {
				heading.setAttribute("role", "columnheader");
				heading.tabIndex = 0;
				heading.addEventListener("click", () => sortBy(table, heading));
				heading.addEventListener("keydown", (event) => {
					if (event.key === "Enter") {
						event.preventDefault();
						sortBy(table, heading);
					}
				});
			}
		}
	}

	// A template may put the script above the tables or below them.
	if (document.readyState === "loading")
		document.addEventListener("DOMContentLoaded", start);
	else
		start();
})();
