substr(doc, 1, length(doc) / 2)
