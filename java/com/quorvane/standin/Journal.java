package com.quorvane.standin;

import java.io.FileOutputStream;
import java.io.IOException;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;
import java.util.StringJoiner;

/** Appends each call that an SDK proxy receives, as one line of JSON, to the file that "ruvuvude.journal" names. */
public final class Journal {
    /** Recorded in place of a token or a signature. */
    public static final String MASKED = "***";

    private static final String FILE = System.getProperty("ruvuvude.journal", "");

    private final Class<?> proxy;

    public Journal(Class<?> proxy) {
        this.proxy = proxy;
    }

    public void record(String method, Object... arguments) {
        if (FILE.isEmpty()) return;
        String head = "{\"class\":" + Json.value(proxy.getName()) + ",\"method\":" + Json.value(method) + ",\"args\":[";
        StringJoiner line = new StringJoiner(",", head, "]}\n");
        for (Object argument : arguments) line.add(Json.value(argument));

        // In one write, so that two processes of the app never mix their lines.
        try (OutputStream file = new FileOutputStream(FILE, true)) {
            file.write(line.toString().getBytes(StandardCharsets.UTF_8));
        } catch (IOException e) {
            System.err.println("ruvuvude: a call was not written to the journal: " + e.getMessage());
        }
    }
}
