#include "classeur.h"

#include "archive_zip.h"
#include "bibliotheque_xlsx.h"
#include "couleurs.h"
#include "rapport.h"
#include "tableau.h"
#include "temps.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include <locale.h>

namespace {

struct Textes
{
    Q_DECLARE_TR_FUNCTIONS(Classeur)
};

// The library's functions, once classeur() has found them loaded.
const BibliothequeXlsx &xlsx()
{
    return *bibliothequeXlsx();
}

// Where the parts of the worksheet lie, rows and columns counted from 0: the race's line,
// its labelled values, a blank row, then the grid. A label runs over the empty cell beside
// it, so that the block needs no column wider than the grid does.
constexpr lxw_row_t ligneTitre = 0;
constexpr lxw_row_t premiereLigneCourse = 1;
constexpr lxw_row_t ligneEntetes = 9;
constexpr lxw_col_t colonneLibelle = 0;
constexpr lxw_col_t colonneValeur = 2;
constexpr lxw_col_t derniereColonne = colonnesGrille - 1;

constexpr std::int64_t centiemesParHeure = 360'000;
constexpr double centiemesParJour = 8'640'000.0;

// A coach reads a split as minutes, seconds and hundredths; the hours are shown only on a
// time that has some, so that no column is padded with "0:" everywhere. Each format is one
// that Excel and LibreOffice read as a duration ("mm" before "ss" is minutes, [h] counts
// whole hours past a day).
constexpr const char *formatMinutes = "mm:ss.00";
constexpr const char *formatHeures = "[h]:mm:ss.00";

// Spreadsheets count time in days.
double jours(std::int64_t centiemes)
{
    return double(centiemes) / centiemesParJour;
}

lxw_color_t couleurXlsx(const QColor &couleur)
{
    return lxw_color_t((couleur.red() << 16) | (couleur.green() << 8) | couleur.blue());
}

QString raisonClasseur(const QString &raison)
{
    return Textes::tr("le classeur n'a pas pu être produit : %1").arg(raison);
}

// libxlsxwriter's failures in the user's words, its own message after them for whoever is
// asked to help.
QString raisonXlsx(lxw_error erreur)
{
    QString raison;
    switch (erreur) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
        raison = Textes::tr("mémoire insuffisante");
        break;
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
        raison = Textes::tr("un fichier de travail n'a pas pu être créé dans le dossier temporaire (disque plein ?)");
        break;
    case LXW_ERROR_READING_TMPFILE:
        raison = Textes::tr("un fichier de travail n'a pas pu être relu");
        break;
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_PARAMETER_ERROR:
    case LXW_ERROR_ZIP_BAD_ZIP_FILE:
    case LXW_ERROR_ZIP_INTERNAL_ERROR:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        raison = Textes::tr("le fichier n'a pas pu être compressé dans le dossier temporaire (disque plein ?)");
        break;
    default:
        raison = Textes::tr("une valeur a été refusée");
        break;
    }
    return raisonClasseur(Textes::tr("%1 (libxlsxwriter : %2)").arg(raison, QString::fromUtf8(xlsx().lxw_strerror(erreur))));
}

// The cell formats of the sheet, made once per workbook.
struct Formats
{
    lxw_format *titre;
    lxw_format *libelle;
    lxw_format *texte;
    lxw_format *metres;        // a length: "400 m"
    lxw_format *pourcentage;   // "90 %"
    lxw_format *date;
    std::array<lxw_format *, 2> reference;   // the reference time, without and with hours
    std::array<lxw_format *, 2> nager;       // the time to swim, in the red label's colour
    std::array<lxw_format *, colonnesGrille> entetes;
    lxw_format *distance;
    std::array<lxw_format *, 2> temps;
};

// The workbook's formats, made one at a time; any that libxlsxwriter could not allocate is
// noted, and stops the workbook there: its setters would write through a null pointer.
class FabriqueFormats
{
public:
    explicit FabriqueFormats(lxw_workbook *classeur) : m_classeur(classeur) {}

    template<typename Preparer>
    lxw_format *nouveau(Preparer &&preparer)
    {
        lxw_format *format = xlsx().workbook_add_format(m_classeur);
        if (!format) {
            m_manque = true;
            return nullptr;
        }
        preparer(format);
        return format;
    }

    // A number shown by `code`, set to the left as the block's texts are.
    template<typename Autre>
    lxw_format *aGauche(const char *code, Autre &&autre)
    {
        return nouveau([&](lxw_format *f) {
            xlsx().format_set_num_format(f, code);
            xlsx().format_set_align(f, LXW_ALIGN_LEFT);
            autre(f);
        });
    }

    bool manque() const { return m_manque; }

private:
    lxw_workbook *m_classeur;
    bool m_manque = false;
};

void cadre(lxw_format *f)
{
    xlsx().format_set_border(f, LXW_BORDER_THIN);
}

// The race's block above the table.
void formatsBloc(FabriqueFormats &fabrique, Formats &formats)
{
    const auto rien = [](lxw_format *) {};
    const auto rouge = [](lxw_format *f) {
        xlsx().format_set_bold(f);
        xlsx().format_set_font_color(f, couleurXlsx(couleurs::rouge));
    };
    formats.titre = fabrique.nouveau([](lxw_format *f) {
        xlsx().format_set_bold(f);
        xlsx().format_set_font_size(f, 12);
        xlsx().format_set_font_color(f, couleurXlsx(couleurs::bleu));
    });
    formats.libelle = fabrique.nouveau([](lxw_format *f) { xlsx().format_set_bold(f); });
    formats.texte = fabrique.nouveau([](lxw_format *f) { xlsx().format_set_align(f, LXW_ALIGN_LEFT); });
    formats.metres = fabrique.aGauche("General\" m\"", rien);
    formats.pourcentage = fabrique.aGauche("0\" %\"", rien);
    formats.date = fabrique.aGauche("dd/mm/yyyy hh:mm", rien);
    formats.reference = {fabrique.aGauche(formatMinutes, rien), fabrique.aGauche(formatHeures, rien)};
    formats.nager = {fabrique.aGauche(formatMinutes, rouge), fabrique.aGauche(formatHeures, rouge)};
}

// The table: its heads in the report's colours (the distance's, those at 100 %, those at the
// percentage), its distances and its times.
void formatsTableau(FabriqueFormats &fabrique, Formats &formats)
{
    const std::array<QColor, colonnesGrille> couleursEntetes{couleurs::marine, couleurs::vert, couleurs::vert,
                                                             couleurs::rouge, couleurs::rouge};
    for (std::size_t c = 0; c < formats.entetes.size(); ++c) {
        formats.entetes[c] = fabrique.nouveau([&](lxw_format *f) {
            xlsx().format_set_bold(f);
            xlsx().format_set_text_wrap(f);
            xlsx().format_set_align(f, LXW_ALIGN_CENTER);
            xlsx().format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
            xlsx().format_set_font_color(f, couleurXlsx(couleursEntetes[c]));
            xlsx().format_set_bg_color(f, 0xF2F2F2);
            cadre(f);
        });
    }
    formats.distance = fabrique.nouveau([](lxw_format *f) {
        xlsx().format_set_align(f, LXW_ALIGN_CENTER);
        cadre(f);
    });
    for (std::size_t h = 0; h < formats.temps.size(); ++h) {
        formats.temps[h] = fabrique.nouveau([&](lxw_format *f) {
            xlsx().format_set_num_format(f, h == 0 ? formatMinutes : formatHeures);
            xlsx().format_set_align(f, LXW_ALIGN_CENTER);
            cadre(f);
        });
    }
}

std::optional<Formats> creerFormats(lxw_workbook *classeur)
{
    FabriqueFormats fabrique(classeur);
    Formats formats{};
    formatsBloc(fabrique, formats);
    formatsTableau(fabrique, formats);
    if (fabrique.manque())
        return std::nullopt;
    return formats;
}

// The widest line a head takes once wrapped onto two lines at its best blank, in characters.
qsizetype largeurSurDeuxLignes(const QString &tete)
{
    qsizetype meilleure = tete.size();
    for (qsizetype i = tete.indexOf(u' '); i >= 0; i = tete.indexOf(u' ', i + 1))
        meilleure = std::min(meilleure, std::max(i, tete.size() - i - 1));
    return meilleure;
}

// Writes the sheet into one worksheet. The first failure of the calls that can fail is
// kept: the later calls are still made, harmless on a workbook that will not be kept, and
// the first failure is the one told.
class Redaction
{
public:
    Redaction(lxw_worksheet *feuilleXlsx, const Formats &formats) : m_feuille(feuilleXlsx), m_formats(formats) {}

    lxw_error erreur() const { return m_erreur; }

    void course(const FeuilleCourse &feuille, const QDateTime &date)
    {
        const ResumeRapport resume = resumeRapport(feuille);
        texte(ligneTitre, colonneLibelle, resume.course, m_formats.titre);
        lxw_row_t ligne = premiereLigneCourse;
        libelle(ligne, Textes::tr("Distance"));
        nombre(ligne++, feuille.listes.distance.toDouble(), m_formats.metres);
        libelle(ligne, Textes::tr("Bassin"));
        nombre(ligne++, feuille.listes.bassin, m_formats.metres);
        libelle(ligne, Textes::tr("Longueurs"));
        texte(ligne++, colonneValeur, feuille.longueurs, m_formats.texte);
        libelle(ligne, Textes::tr("Temps de référence"));
        temps(ligne++, colonneValeur, texteTempsReference(feuille.listes), m_formats.reference);
        libelle(ligne, Textes::tr("Pourcentage"));
        nombre(ligne++, feuille.listes.pourcentage.toInt(), m_formats.pourcentage);
        libelle(ligne, Textes::tr("Nager à %1 %").arg(feuille.listes.pourcentage));
        temps(ligne++, colonneValeur, feuille.tempsCible, m_formats.nager);
        libelle(ligne, Textes::tr("Date"));
        // To the second, as the workbook's creation date is kept.
        const QDateTime seconde = date.addMSecs(-date.time().msec());
        lxw_datetime moment{seconde.date().year(), seconde.date().month(), seconde.date().day(),
                            seconde.time().hour(), seconde.time().minute(), double(seconde.time().second())};
        verifier(xlsx().worksheet_write_datetime(m_feuille, ligne, colonneValeur, &moment, m_formats.date));
    }

    void grille(const FeuilleCourse &feuille)
    {
        for (std::size_t c = 0; c < feuille.entetes.size(); ++c)
            texte(ligneEntetes, lxw_col_t(c), feuille.entetes[c], m_formats.entetes[c]);
        for (qsizetype r = 0; r < feuille.lignes.size(); ++r) {
            const lxw_row_t ligne = ligneEntetes + 1 + lxw_row_t(r);
            verifier(xlsx().worksheet_write_number(m_feuille, ligne, 0, 12.5 * double(r + 1), m_formats.distance));
            for (std::size_t c = 1; c < std::size_t(colonnesGrille); ++c)
                temps(ligne, lxw_col_t(c), feuille.lignes.at(r)[c], m_formats.temps);
        }
    }

    // Columns as wide as what they show, the heads on two lines; the page as a coach prints
    // it: A4, one page wide, the heads again on every page, page numbers at the foot.
    void miseEnPage(const FeuilleCourse &feuille)
    {
        // Times take at most "1:59:59.99" and the block's date "31/12/2026 23:59"; the
        // block's texts run over the empty cells beside them.
        constexpr qsizetype largeurTemps = 11;
        constexpr qsizetype largeurDate = 16;
        for (std::size_t c = 0; c < feuille.entetes.size(); ++c) {
            // A bold character is wider than the default width unit by about a tenth.
            qsizetype largeur = largeurSurDeuxLignes(feuille.entetes[c]) * 11 / 10 + 1;
            if (c != colonneLibelle)
                largeur = std::max(largeur, c == colonneValeur ? largeurDate : largeurTemps);
            verifier(xlsx().worksheet_set_column(m_feuille, lxw_col_t(c), lxw_col_t(c), double(largeur + 2), nullptr));
        }
        verifier(xlsx().worksheet_set_row(m_feuille, ligneEntetes, 30, nullptr));

        xlsx().worksheet_freeze_panes(m_feuille, ligneEntetes + 1, 0);
        const lxw_row_t derniere = ligneEntetes + lxw_row_t(feuille.lignes.size());
        verifier(xlsx().worksheet_print_area(m_feuille, 0, 0, derniere, derniereColonne));
        verifier(xlsx().worksheet_repeat_rows(m_feuille, ligneEntetes, ligneEntetes));
        constexpr uint8_t a4 = 9;
        xlsx().worksheet_set_paper(m_feuille, a4);
        xlsx().worksheet_set_portrait(m_feuille);
        xlsx().worksheet_fit_to_pages(m_feuille, 1, 0);
        xlsx().worksheet_center_horizontally(m_feuille);
        xlsx().worksheet_set_margins(m_feuille, 0.5, 0.5, 0.6, 0.6);
        // Codes of the spreadsheet's own: &C centres, &P and &N are the page and the count.
        verifier(xlsx().worksheet_set_footer(m_feuille, Textes::tr("&CPage &P sur &N").toUtf8().constData()));
    }

private:
    void verifier(lxw_error erreur)
    {
        if (m_erreur == LXW_NO_ERROR)
            m_erreur = erreur;
    }

    void texte(lxw_row_t ligne, lxw_col_t colonne, const QString &valeur, lxw_format *format)
    {
        verifier(xlsx().worksheet_write_string(m_feuille, ligne, colonne, valeur.toUtf8().constData(), format));
    }

    void libelle(lxw_row_t ligne, const QString &valeur) { texte(ligne, colonneLibelle, valeur, m_formats.libelle); }

    void nombre(lxw_row_t ligne, double valeur, lxw_format *format)
    {
        verifier(xlsx().worksheet_write_number(m_feuille, ligne, colonneValeur, valeur, format));
    }

    // A time in the results' notation as a duration equal to the hundredths it shows; a text
    // that is no such time stays a text.
    void temps(lxw_row_t ligne, lxw_col_t colonne, const QString &notation, const std::array<lxw_format *, 2> &formats)
    {
        const std::optional<std::int64_t> centiemes = centiemesAffiches(notation);
        if (!centiemes) {
            texte(ligne, colonne, notation, m_formats.texte);
            return;
        }
        verifier(xlsx().worksheet_write_number(m_feuille, ligne, colonne, jours(*centiemes),
                                        formats[*centiemes >= centiemesParHeure ? 1 : 0]));
    }

    lxw_worksheet *m_feuille;
    const Formats &m_formats;
    lxw_error m_erreur = LXW_NO_ERROR;
};

lxw_error remplir(lxw_workbook *document, const FeuilleCourse &feuille, const QDateTime &date)
{
    // The title a file manager or the spreadsheet's properties show, and the date of the
    // block as the creation date, so that the same sheet at the same second gives the same
    // bytes.
    QByteArray titre = Textes::tr("LANEPACEv1 - %1 m à %2 %").arg(feuille.listes.distance, feuille.listes.pourcentage).toUtf8();
    QByteArray sujet = Textes::tr("Temps de passage théoriques").toUtf8();
    lxw_doc_properties proprietes{};
    proprietes.title = titre.data();
    proprietes.subject = sujet.data();
    proprietes.created = time_t(date.toSecsSinceEpoch());
    if (const lxw_error erreur = xlsx().workbook_set_properties(document, &proprietes); erreur != LXW_NO_ERROR)
        return erreur;

    const QByteArray nomFeuille = Textes::tr("Tableau").toUtf8();
    lxw_worksheet *feuilleXlsx = xlsx().workbook_add_worksheet(document, nomFeuille.constData());
    const std::optional<Formats> formats = feuilleXlsx ? creerFormats(document) : std::nullopt;
    if (!formats)
        return LXW_ERROR_MEMORY_MALLOC_FAILED;
    Redaction redaction(feuilleXlsx, *formats);
    redaction.course(feuille, date);
    redaction.grille(feuille);
    redaction.miseEnPage(feuille);
    return redaction.erreur();
}

// libxlsxwriter writes each part of the workbook into a working file before packing it, and
// does not check those writes: on a full disk a part is cut short and the workbook is still
// reported made. So the package is read back, and the parts it must hold are complete XML
// documents, as is every other part.
bool partiesEntieres(const QByteArray &octets)
{
    const std::optional<QHash<QString, QByteArray>> parties = lireArchiveZip(octets);
    if (!parties)
        return false;
    for (const char *nom : {"[Content_Types].xml", "_rels/.rels", "xl/workbook.xml", "xl/_rels/workbook.xml.rels",
                            "xl/worksheets/sheet1.xml", "xl/styles.xml", "xl/sharedStrings.xml"}) {
        if (!parties->contains(QLatin1String(nom)))
            return false;
    }
    for (auto partie = parties->cbegin(); partie != parties->cend(); ++partie) {
        QXmlStreamReader xml(partie.value());
        while (!xml.atEnd())
            xml.readNext();
        if (xml.hasError())
            return false;
    }
    return true;
}

struct LibererClasseur
{
    void operator()(lxw_workbook *document) const { xlsx().lxw_workbook_free(document); }
};

// libxlsxwriter prints its numbers with the C library's printf, which follows LC_NUMERIC: under
// a decimal comma (a Qt application sets the desktop's) "12,5" would reach the XML, which no
// spreadsheet reads. While it lives, this thread alone works in the C locale, whatever the
// process's and whatever other threads do meanwhile. The whole C locale rather than its
// numbers alone: the C library hands it out without making anything, where a locale of mixed
// categories is built afresh (and glibc leaks a little of it when LOCPATH is set).
class LocaleC
{
public:
    LocaleC() : m_c(newlocale(LC_ALL_MASK, "C", locale_t(nullptr)))
    {
        if (m_c != locale_t(nullptr))
            m_avant = uselocale(m_c);
    }
    ~LocaleC()
    {
        if (m_c == locale_t(nullptr))
            return;
        uselocale(m_avant);
        freelocale(m_c);
    }
    LocaleC(const LocaleC &) = delete;
    LocaleC &operator=(const LocaleC &) = delete;

    bool prise() const { return m_c != locale_t(nullptr); }

private:
    locale_t m_c;
    locale_t m_avant = locale_t(nullptr);
};

// The workbook written at `chemin` by libxlsxwriter, under the C locale; its first failure.
lxw_error ecrireClasseur(const QByteArray &chemin, lxw_workbook_options &options, const FeuilleCourse &feuille,
                         const QDateTime &date)
{
    const LocaleC localeC;
    if (!localeC.prise())
        return LXW_ERROR_MEMORY_MALLOC_FAILED;
    std::unique_ptr<lxw_workbook, LibererClasseur> document(xlsx().workbook_new_opt(chemin.constData(), &options));
    if (!document)
        return LXW_ERROR_MEMORY_MALLOC_FAILED;
    if (const lxw_error erreur = remplir(document.get(), feuille, date); erreur != LXW_NO_ERROR)
        return erreur;
    // workbook_close writes the file and frees the workbook, whatever it answers.
    return xlsx().workbook_close(document.release());
}

} // namespace

Classeur classeur(const FeuilleCourse &feuille, const QDateTime &date)
{
    // libxlsxwriter writes only to a path. The workbook and its working files are made in a
    // private folder, removed with it, and the bytes read back: the caller puts them in
    // place through the checked write, as every other file.
    QString raisonChargement;
    if (!bibliothequeXlsx(&raisonChargement))
        return {{}, raisonClasseur(Textes::tr("la bibliothèque libxlsxwriter n'a pas pu être chargée (%1)").arg(raisonChargement))};
    QTemporaryDir dossier(QDir::tempPath() + QStringLiteral("/lanepacev1-classeur-XXXXXX"));
    if (!dossier.isValid())
        return {{}, raisonClasseur(Textes::tr("aucun dossier de travail n'a pu être créé dans « %1 » (%2)")
                                       .arg(QDir::toNativeSeparators(QDir::tempPath()), dossier.errorString()))};
    const QString chemin = dossier.filePath(QStringLiteral("classeur.xlsx"));
    const QByteArray cheminLocal = QFile::encodeName(chemin);
    QByteArray travail = QFile::encodeName(dossier.path());
    lxw_workbook_options options{};
    options.tmpdir = travail.data();

    if (const lxw_error erreur = ecrireClasseur(cheminLocal, options, feuille, date); erreur != LXW_NO_ERROR)
        return {{}, raisonXlsx(erreur)};

    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return {{}, raisonClasseur(Textes::tr("il n'a pas pu être relu (%1)").arg(fichier.errorString()))};
    QByteArray octets = fichier.readAll();
    if (fichier.error() != QFileDevice::NoError || octets.isEmpty() || octets.size() != fichier.size())
        return {{}, raisonClasseur(Textes::tr("il n'a pas pu être relu en entier"))};
    if (!partiesEntieres(octets))
        return {{}, raisonClasseur(Textes::tr("une de ses parties a été coupée dans le dossier temporaire (disque plein ?)"))};
    return {octets, {}};
}
