package com.quorvane.standin;

final class Json {
    private Json() {}

    /** A string, a number, a boolean or null. */
    static String value(Object value) {
        if (!(value instanceof String)) return String.valueOf(value);
        StringBuilder json = new StringBuilder("\"");
        for (char c : ((String) value).toCharArray()) {
            if (c == '"' || c == '\\') json.append('\\').append(c);
            else if (c < ' ') json.append(c < 0x10 ? "\\u000" : "\\u00").append(Integer.toHexString(c));
            else json.append(c);
        }
        return json.append('"').toString();
    }
}
