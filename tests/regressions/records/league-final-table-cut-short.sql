substr(final_view, 1, length(final_view) / 2)
